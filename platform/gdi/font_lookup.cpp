/*
 * Finds font files with fontconfig, either in this process or through a separate lookup program
 * whose answer is read back later. startFontLookup first tries the disk cache. On a miss it spawns
 * the program with standard output on a pipe, and records the child, the pipe and the family count
 * in one process-wide PendingLookup. finishFontLookup takes and resets that record, then returns
 * either the cached answer or the child's decoded output. encodeFontFiles writes the answer format
 * that decode reads, and fontLookupInputs lists the files a cached answer depends on.
 */
#include "platform/gdi/font_lookup.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

#include "platform/gdi/font_lookup_cache.h"

namespace platform {
namespace {

// Filled by startFontLookup and taken whole by finishFontLookup; a child of -1 with no cached
// answer means nothing is pending.
struct PendingLookup {
  pid_t child = -1;
  int answer = -1;  // The reading end of the pipe the child writes to.
  std::size_t families = 0;
  std::optional<std::vector<FontFile>> cached;  // The answer the cache had: no child then.
};

PendingLookup& pending() {
  static PendingLookup lookup;
  return lookup;
}

// Each file is a path, a zero byte, a decimal face number and another zero byte; the bytes
// "/f.pcf", zero, "0", zero give {"/f.pcf", 0}. A missing terminator, a number with extra
// characters or below zero, or a count other than `families` rejects the whole answer.
std::optional<std::vector<FontFile>> decode(const std::string& text, std::size_t families) {
  std::vector<FontFile> files;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t pathEnd = text.find('\0', at);
    const std::size_t indexEnd =
        pathEnd == std::string::npos ? pathEnd : text.find('\0', pathEnd + 1);
    // A field with no ending zero byte means the output was cut short.
    if (indexEnd == std::string::npos) return std::nullopt;
    char* end = nullptr;
    const long index = std::strtol(text.c_str() + pathEnd + 1, &end, 10);
    if (end != text.c_str() + indexEnd || index < 0) return std::nullopt;
    files.push_back({text.substr(at, pathEnd - at), int(index)});
    at = indexEnd + 1;
  }
  if (files.size() != families) return std::nullopt;
  return files;
}

// The lookup program's place relative to the running program's, in the build directory as
// where it is installed: bin/alcohol75 and libexec/alcohol75/alcohol75-font-lookup.
std::string lookupProgramPath() {
  // /proc/self/exe names the running executable. A result that fills the whole buffer may be
  // truncated, so it is refused.
  std::string self(4096, '\0');
  const ssize_t length = readlink("/proc/self/exe", self.data(), self.size());
  if (length <= 0 || std::size_t(length) >= self.size()) return {};
  self.resize(std::size_t(length));
  const std::size_t slash = self.rfind('/');
  if (slash == std::string::npos) return {};
  return self.substr(0, slash) + "/../libexec/alcohol75/alcohol75-font-lookup";
}

// Drains a fontconfig string list and frees it.
void addStrings(std::vector<std::string>& paths, FcStrList* list) {
  while (const FcChar8* path = FcStrListNext(list)) paths.emplace_back((const char*)path);
  FcStrListDone(list);
}

std::string readAll(int descriptor) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t done = read(descriptor, buffer, sizeof(buffer));
    // Interrupted reads are retried; end of file or any other error ends the text with what was
    // read so far.
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) return text;
    text.append(buffer, std::size_t(done));
  }
}

}  // namespace

FontFile findFontFile(const char* family, int pixelSize) {
  FcInit();
  FcPattern* pattern = FcPatternCreate();
  if (family != nullptr) FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family);
  // The zh-cn language makes fontconfig favour faces that cover Chinese.
  FcPatternAddString(pattern, FC_LANG, (const FcChar8*)"zh-cn");
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
  // Configuration substitutions and defaults are applied before FcFontMatch, as fontconfig's
  // matching expects.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FontFile file;
  FcChar8* matchedFamily = nullptr;
  FcChar8* path = nullptr;
  // A named family counts only when the match is that exact family. FcFontMatch returns its best
  // match even when it belongs to another family, and the path then stays empty.
  const bool wanted = match != nullptr &&
                      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                      (family == nullptr || std::string((const char*)matchedFamily) == family);
  if (wanted && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file.path = (const char*)path;
    // When the match has no FC_INDEX, the index keeps its default of 0.
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// Every file gives exactly two fields, so an empty path still takes its place and decode can count
// one entry per family.
std::string encodeFontFiles(const std::vector<FontFile>& files) {
  std::string text;
  for (const FontFile& file : files) {
    text += file.path;
    text += '\0';
    text += std::to_string(file.index);
    text += '\0';
  }
  return text;
}

std::vector<std::string> fontLookupInputs(const std::vector<FontFile>& answer) {
  std::vector<std::string> paths;
  // The configuration files and directories read; their directories show files added beside.
  addStrings(paths, FcConfigGetConfigFiles(nullptr));
  // Only the configuration files listed so far get their directory added: "/etc/fonts/fonts.conf"
  // adds "/etc/fonts", and a file directly under the root adds "/".
  for (std::size_t i = 0, read = paths.size(); i < read; ++i)
    paths.push_back(paths[i].substr(0, std::max<std::size_t>(paths[i].rfind('/'), 1)));
  // The font directories scanned, and those configured that do not exist (yet).
  addStrings(paths, FcConfigGetFontDirs(nullptr));
  addStrings(paths, FcConfigGetConfigDirs(nullptr));
  // The user's own configuration, read when it exists.
  const char* home = std::getenv("HOME");
  const char* config = std::getenv("XDG_CONFIG_HOME");
  // XDG_CONFIG_HOME is used only when absolute, else HOME/.config when HOME is absolute. With
  // neither, the user's fontconfig paths are left out.
  const std::string configHome = config && config[0] == '/' ? std::string(config)
                                 : home && home[0] == '/'   ? std::string(home) + "/.config"
                                                            : std::string();
  if (!configHome.empty()) {
    paths.push_back(configHome + "/fontconfig/fonts.conf");
    paths.push_back(configHome + "/fontconfig/conf.d");
  }
  if (home != nullptr && home[0] == '/') {
    paths.push_back(std::string(home) + "/.fonts.conf");
    paths.push_back(std::string(home) + "/.fonts.conf.d");
  }
  for (const FontFile& file : answer) {
    if (!file.path.empty()) paths.push_back(file.path);
  }
  // Sorting and removing duplicates means an input named twice is watched once.
  std::sort(paths.begin(), paths.end());
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

void startFontLookup(std::span<const char* const> families, int pixelSize) {
  // While a lookup is pending or a cached answer is held, further calls do nothing until
  // finishFontLookup takes it.
  if (pending().child >= 0 || pending().cached) return;
  if (auto cached = readFontLookupCache(fontLookupCachePath(), fontLookupKey(families, pixelSize),
                                        families.size())) {
    pending().cached = std::move(cached);
    return;
  }
  const std::string program = lookupProgramPath();
  const std::string size = std::to_string(pixelSize);
  std::vector<char*> arguments{const_cast<char*>(program.c_str()), const_cast<char*>(size.c_str())};
  // A null family is passed as an empty argument, which the lookup program turns back into a null
  // family.
  for (const char* family : families) arguments.push_back(const_cast<char*>(family ? family : ""));
  arguments.push_back(nullptr);
  int ends[2];
  // Without a program path or a pipe no lookup is recorded, so finishFontLookup returns nothing
  // and the caller looks the files up itself.
  if (program.empty() || pipe2(ends, O_CLOEXEC) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output becomes the pipe's write end. The duplicate lacks close-on-exec,
  // so it survives the exec while the other pipe descriptors do not.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  pid_t child = -1;
  const int failed =
      posix_spawn(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its own write end, or readAll would never see end of file.
  close(ends[1]);
  if (failed != 0) {
    close(ends[0]);
    return;
  }
  pending() = {child, ends[0], families.size(), std::nullopt};
}

std::optional<std::vector<FontFile>> finishFontLookup() {
  // Resetting the shared record means a second call returns nothing and a new lookup may be
  // started.
  PendingLookup lookup = std::exchange(pending(), PendingLookup{});
  if (lookup.cached) return std::move(lookup.cached);
  if (lookup.child < 0) return std::nullopt;
  const std::string text = readAll(lookup.answer);
  close(lookup.answer);
  int status = 0;
  // The child is reaped only after its output is read: it may block on a full pipe until the
  // parent reads, so waiting first could hang.
  while (waitpid(lookup.child, &status, 0) < 0 && errno == EINTR) {
  }
  // A child that did not exit normally with status 0 is rejected, even when its output decodes.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return decode(text, lookup.families);
}

}  // namespace platform
