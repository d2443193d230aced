#pragma once

#include <ctime>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/font_lookup.h"

namespace platform {

// The font lookup's last answer, kept in a file of the user's cache directory the way fontconfig
// keeps its own caches, so that a start-up whose fonts and settings are as they were needs no
// lookup at all. Beside the answer the file holds what could change it: the request, the
// environment fontconfig reads, and the state (device, inode, size, times) of every file and
// directory the lookup depended on, including those it looked for and did not find.

// $XDG_CACHE_HOME/alcohol75/font-lookup, or ~/.cache/alcohol75/font-lookup; empty when neither
// place is known.
std::string fontLookupCachePath();

// Everything besides files that the lookup's answer depends on: the request, fontconfig's
// version and the environment variables fontconfig and the locale read.
std::string fontLookupKey(std::span<const char* const> families, int pixelSize);

// The answer kept at `path` for `key`, when every file and directory it was found from is as it
// was then; nothing when the file is missing, unreadable, not the user's own, written for
// another key, or anything it names has changed.
std::optional<std::vector<FontFile>> readFontLookupCache(const std::string& path,
                                                         const std::string& key,
                                                         std::size_t families);

// Keeps `answer` at `path` with the state of `watched` as it is now, through a new file renamed
// over the old one. Keeps nothing when a watched file changed since `lookupStart` (the answer
// may predate the change), or when the cache directory cannot be made safely: its parents must
// exist and belong to the user. Failing to write is not an error: the next start looks up again.
void writeFontLookupCache(const std::string& path, const std::string& key,
                          const std::vector<FontFile>& answer,
                          const std::vector<std::string>& watched, timespec lookupStart);

// The time stamps of files are taken from this coarse clock: read it before the lookup.
timespec fileClockNow();

}  // namespace platform
