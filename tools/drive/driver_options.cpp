#include "tools/drive/driver_options.h"

#include <cstdio>
#include <string>

namespace {

bool parseScreen(const std::string& text, DriverOptions& options) {
  return std::sscanf(text.c_str(), "%dx%d", &options.screenWidth, &options.screenHeight) == 2 &&
         options.screenWidth > 0 && options.screenHeight > 0;
}

}  // namespace

bool parseDriverOptions(int argc, char** argv, DriverOptions& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string option = argv[index];
    if (option == "--trace") {
      options.trace = true;
    } else if (option == "--screen" && index + 1 < argc) {
      if (!parseScreen(argv[++index], options)) return false;
      options.screenGiven = true;
    } else {
      return false;
    }
  }
  return true;
}
