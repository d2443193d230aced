#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct FontFile {
  std::string path;  // Empty when fontconfig has no face of the family.
  int index = 0;     // The face's number within the file.
};

// The file fontconfig picks for a Chinese face of `family` at a pixel size (any Chinese face
// for a null family); an empty path when the face it picks is of another family.
FontFile findFontFile(const char* family, int pixelSize);

// What the answer of findFontFile depends on besides the environment: fontconfig's
// configuration files and font directories (also those configured that do not exist), the
// user's own configuration files, and the files of `answer`. Call it after the lookup.
std::vector<std::string> fontLookupInputs(const std::vector<FontFile>& answer);

// Takes the answer from the cache when nothing it depends on changed (font_lookup_cache.h);
// else starts the lookup program (alcohol75-font-lookup, in libexec/alcohol75 beside the
// directory of the running program) on the files of `families`, which also fills the cache for
// the next start, so that fontconfig reads its configuration
// and caches in another process while this one goes on. A program of its own rather than a
// fork: a forked copy of the program would make each page it writes next a copy. The answer is
// the same as that of findFontFile for each family (an empty family stands for any).
void startFontLookup(std::span<const char* const> families, int pixelSize);
// Waits for the child's answer: one file per family, in order. Nothing when no lookup was
// started or the child failed; the caller then looks the files up itself.
std::optional<std::vector<FontFile>> finishFontLookup();

// What the lookup program writes: each file as its path and its face number, each ended by a
// zero byte.
std::string encodeFontFiles(const std::vector<FontFile>& files);

}  // namespace platform
