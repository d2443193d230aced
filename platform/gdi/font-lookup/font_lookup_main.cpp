// alcohol75-font-lookup SIZE FAMILY...: the program's font lookup, started by it beside its own
// start-up (startFontLookup). Writes, for each family in order, the file fontconfig picks for a
// Chinese face of it at SIZE pixels (an empty family for any Chinese face), as
// encodeFontFiles writes them; then, with the program no longer waiting, keeps the answer in
// the user's cache for the next start.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/font_lookup.h"
#include "platform/gdi/font_lookup_cache.h"
#include "platform/process/standard_descriptors.h"

namespace {

// Ends the answer: the program reads up to the end of the pipe.
bool answer(const std::vector<platform::FontFile>& files) {
  const std::string text = platform::encodeFontFiles(files);
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
    return false;
  const int nothing = open("/dev/null", O_WRONLY | O_CLOEXEC);
  const bool ended = nothing >= 0 && dup2(nothing, STDOUT_FILENO) == STDOUT_FILENO;
  if (nothing >= 0) close(nothing);
  return ended;
}

}  // namespace

int main(int argc, char** argv) {
  platform::holdStandardDescriptors();
  if (argc < 2) return 2;
  const int pixelSize = std::atoi(argv[1]);
  if (pixelSize <= 0) return 2;
  const timespec lookupStart = platform::fileClockNow();
  std::vector<const char*> families;
  std::vector<platform::FontFile> files;
  for (int i = 2; i < argc; ++i) {
    families.push_back(argv[i][0] != '\0' ? argv[i] : nullptr);
    files.push_back(platform::findFontFile(families.back(), pixelSize));
  }
  if (!answer(files)) return 1;
  std::vector<std::string> watched = platform::fontLookupInputs(files);
  // A new build of this program may answer otherwise.
  char self[4096];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
  if (length <= 0) return 0;
  watched.emplace_back(self, std::size_t(length));
  platform::writeFontLookupCache(platform::fontLookupCachePath(),
                                 platform::fontLookupKey(families, pixelSize), files, watched,
                                 lookupStart);
  return 0;
}
