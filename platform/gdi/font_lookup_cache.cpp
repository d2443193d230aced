/*
 * Stores a font lookup answer on disk and returns it only while everything it came from still
 * looks unchanged. The file is a series of zero-ended fields: a format line, then a key from
 * fontLookupKey built from the fontconfig version, the size, the families and the relevant
 * environment. After those come the path and face number of each answer file, then a path and its
 * stat summary for each watched input. readFontLookupCache accepts the file only when the format,
 * key, field counts and every watched state match. writeFontLookupCache skips writing if any input
 * changed since lookupStart, a time from fileClockNow, and renames a temporary file into place
 * inside directories the user owns.
 */
#include "platform/gdi/font_lookup_cache.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// The first field; a file whose first field differs is refused.
constexpr char kFormat[] = "alcohol75 font lookup cache 1";
// A cache file larger than this is not ours to trust.
constexpr off_t kLargestCache = 1 << 20;

// What fontconfig reads to find its configuration, the user's files and the default language,
// and what the C library reads for the locale.
const char* const kEnvironment[] = {"FONTCONFIG_FILE",
                                    "FONTCONFIG_PATH",
                                    "FONTCONFIG_SYSROOT",
                                    "FC_LANG",
                                    "LC_ALL",
                                    "LC_CTYPE",
                                    "LC_MESSAGES",
                                    "LANG",
                                    "LANGUAGE",
                                    "HOME",
                                    "XDG_CONFIG_HOME",
                                    "XDG_DATA_HOME",
                                    "XDG_CACHE_HOME"};

// A relative or unset value counts as unset.
const char* absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? value : nullptr;
}

// A file's state as one line of text; "absent" when there is no such file, "unknown" when it
// cannot be told, which matches nothing.
std::string fileState(const std::string& path) {
  struct stat info {};
  // A missing file or a missing directory on the path is a stable "absent", so an input that does
  // not exist yet still matches until it appears. Any other error gives "unknown".
  if (stat(path.c_str(), &info) != 0)
    return errno == ENOENT || errno == ENOTDIR ? "absent" : "unknown";
  // Device, inode, mode, size and both times with nanoseconds, so replacing, editing, resizing or
  // touching the file changes the line.
  return std::to_string(info.st_dev) + ' ' + std::to_string(info.st_ino) + ' ' +
         std::to_string(info.st_mode) + ' ' + std::to_string(info.st_size) + ' ' +
         std::to_string(info.st_mtim.tv_sec) + '.' + std::to_string(info.st_mtim.tv_nsec) + ' ' +
         std::to_string(info.st_ctim.tv_sec) + '.' + std::to_string(info.st_ctim.tv_nsec);
}

// Compares seconds, then nanoseconds: 5.2 against a start of 5.1 gives true, and 4.9 gives false.
bool notBefore(const timespec& stamp, const timespec& start) {
  return stamp.tv_sec != start.tv_sec ? stamp.tv_sec > start.tv_sec
                                      : stamp.tv_nsec >= start.tv_nsec;
}

// True when the file changed at or after `start`: its state may be newer than the answer.
bool changedSince(const std::string& path, const timespec& start) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return false;
  // Both times are checked because ctime also moves on changes such as chmod that leave mtime
  // alone. A file that cannot be stat'ed counts as unchanged here.
  return notBefore(info.st_mtim, start) || notBefore(info.st_ctim, start);
}

// An empty text gives no fields, which the field-count check in readFontLookupCache then refuses.
std::vector<std::string> splitFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find('\0', at);
    if (end == std::string::npos) return {};  // A file cut short.
    fields.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return fields;
}

std::string parentOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "/a/b" gives "/a", "/a" gives "/", and a name without a slash gives the empty string.
  return slash == 0 ? "/" : slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool isOwnDirectory(const std::string& path, bool followLink) {
  struct stat info {};
  // With followLink false, lstat is used, so a symbolic link in place of the directory fails the
  // test.
  const int failed = followLink ? stat(path.c_str(), &info) : lstat(path.c_str(), &info);
  return failed == 0 && S_ISDIR(info.st_mode) && info.st_uid == geteuid();
}

// Makes `directory` (mode 0700) when its parent is the user's own; true when it then is a
// directory of the user's own.
bool ensureOwnDirectory(const std::string& directory, bool followLink) {
  // The mkdir result is not checked, because the test that follows decides.
  if (!isOwnDirectory(directory, followLink) && isOwnDirectory(parentOf(directory), true))
    mkdir(directory.c_str(), 0700);
  return isOwnDirectory(directory, followLink);
}

bool writeAll(int descriptor, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t wrote = write(descriptor, text.data() + done, text.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    // A zero-byte write, or any error other than an interruption, fails the whole write.
    if (wrote <= 0) return false;
    done += std::size_t(wrote);
  }
  return true;
}

std::string readOwnFile(const std::string& path) {
  // O_NOFOLLOW makes the open fail on a symbolic link. fstat then checks the opened file itself:
  // it must be a regular file owned by the effective user and smaller than kLargestCache, or the
  // text stays empty.
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (descriptor < 0) return {};
  struct stat info {};
  std::string text;
  if (fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
      info.st_size < kLargestCache) {
    text.resize(std::size_t(info.st_size));
    std::size_t done = 0;
    while (done < text.size()) {
      const ssize_t got = read(descriptor, text.data() + done, text.size() - done);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += std::size_t(got);
    }
    // A short read keeps only what was read; a cut-off file then fails field splitting or the
    // later checks.
    text.resize(done);
  }
  close(descriptor);
  return text;
}

}  // namespace

// XDG_CACHE_HOME is tried first, then HOME/.cache. With neither absolute, the empty path turns off
// both reading and writing.
std::string fontLookupCachePath() {
  if (const char* cache = absoluteVariable("XDG_CACHE_HOME"))
    return std::string(cache) + "/alcohol75/font-lookup";
  if (const char* home = absoluteVariable("HOME"))
    return std::string(home) + "/.cache/alcohol75/font-lookup";
  return {};
}

std::string fontLookupKey(std::span<const char* const> families, int pixelSize) {
  // The fontconfig version is part of the key, so a different library version never matches an
  // older entry.
  std::string key =
      "fontconfig " + std::to_string(FcGetVersion()) + "\nsize " + std::to_string(pixelSize) + '\n';
  for (const char* family : families)
    key += family ? "family " + std::string(family) + '\n' : "any\n";
  bool relative = false;
  for (const char* name : kEnvironment) {
    const char* value = std::getenv(name);
    // Unset variables are written as the bare name and set ones as name=value, so a variable set
    // to empty differs from an unset one.
    key += value ? std::string(name) + '=' + value + '\n' : std::string(name) + '\n';
    // Only the FONTCONFIG_ variables are tested for relative paths.
    relative = relative || (value != nullptr && value[0] != '/' && value[0] != '\0' &&
                            std::strncmp(name, "FONTCONFIG_", 11) == 0);
  }
  // A configuration named by a relative path depends on where the program was started.
  if (relative) {
    char directory[4096];
    key += std::string("directory ") + (getcwd(directory, sizeof(directory)) ? directory : "?");
  }
  return key;
}

std::optional<std::vector<FontFile>> readFontLookupCache(const std::string& path,
                                                         const std::string& key,
                                                         std::size_t families) {
  if (path.empty()) return std::nullopt;
  const std::vector<std::string> fields = splitFields(readOwnFile(path));
  // The format, the key, then two fields for each face file and two for each watched file.
  const std::size_t watchedFrom = 2 + 2 * families;
  if (fields.size() < watchedFrom || (fields.size() - watchedFrom) % 2 != 0 ||
      fields[0] != kFormat || fields[1] != key)
    return std::nullopt;
  // Each watched file must show exactly its recorded state, and a current state of "unknown" never
  // matches.
  for (std::size_t i = watchedFrom; i < fields.size(); i += 2) {
    if (fileState(fields[i]) != fields[i + 1]) return std::nullopt;
  }
  std::vector<FontFile> answer;
  for (std::size_t i = 2; i < watchedFrom; i += 2) {
    char* end = nullptr;
    const long index = std::strtol(fields[i + 1].c_str(), &end, 10);
    // The face number must fill its whole field and lie between 0 and 0xFFFF.
    if (fields[i + 1].empty() || *end != '\0' || index < 0 || index > 0xFFFF) return std::nullopt;
    answer.push_back({fields[i], int(index)});
  }
  return answer;
}

void writeFontLookupCache(const std::string& path, const std::string& key,
                          const std::vector<FontFile>& answer,
                          const std::vector<std::string>& watched, timespec lookupStart) {
  const std::string directory = parentOf(path);
  // Both the cache directory and its parent are created or checked. The parent may be reached
  // through a link, but the cache directory itself may not.
  if (directory.empty() || !ensureOwnDirectory(parentOf(directory), true) ||
      !ensureOwnDirectory(directory, false))
    return;
  std::string text = std::string(kFormat) + '\0' + key + '\0' + encodeFontFiles(answer);
  for (const std::string& file : watched) {
    const std::string state = fileState(file);
    // If a state cannot be read, or a file changed at or after the lookup began, the recorded
    // state may not be what the lookup saw, so nothing is written.
    if (state == "unknown" || changedSince(file, lookupStart)) return;
    text += file + '\0' + state + '\0';
  }
  std::string temporary = path + ".XXXXXX";
  // mkostemp replaces the Xs with a unique suffix and creates the file open for this process
  // alone.
  const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return;
  const bool written = writeAll(descriptor, text);
  // A failed write, close or rename removes the temporary file and leaves any earlier cache as it
  // was. A successful rename replaces the old file in one step.
  if (close(descriptor) != 0 || !written || rename(temporary.c_str(), path.c_str()) != 0)
    unlink(temporary.c_str());
}

timespec fileClockNow() {
  timespec now{};
  // A realtime clock, as changedSince compares it with file modification and change times.
  clock_gettime(CLOCK_REALTIME_COARSE, &now);
  return now;
}

}  // namespace platform
