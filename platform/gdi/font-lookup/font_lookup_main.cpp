// alcohol75-font-lookup SIZE FAMILY...: the program's font lookup, started by it beside its own
// start-up (startFontLookup). Writes, for each family in order, the file fontconfig picks for a
// Chinese face of it at SIZE pixels (an empty family for any Chinese face), as
// encodeFontFiles writes them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/font_lookup.h"
#include "platform/process/standard_descriptors.h"

int main(int argc, char** argv) {
  platform::holdStandardDescriptors();
  if (argc < 2) return 2;
  const int pixelSize = std::atoi(argv[1]);
  if (pixelSize <= 0) return 2;
  std::vector<platform::FontFile> files;
  for (int i = 2; i < argc; ++i) {
    const std::string family = argv[i];
    files.push_back(platform::findFontFile(family.empty() ? nullptr : family.c_str(), pixelSize));
  }
  const std::string answer = platform::encodeFontFiles(files);
  return std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() &&
                 std::fflush(stdout) == 0
             ? 0
             : 1;
}
