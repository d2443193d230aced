#include "tools/drive/driver_options.h"

#include <charconv>
#include <string_view>

namespace {

// Positions on the screen travel in 16-bit signed halves of a message's parameter, as on
// Windows: a screen wider or taller than this would give clicks that land somewhere else.
constexpr int kLargestScreenSide = 32767;

// A side is digits only: no sign, no blank, nothing after it, and within what positions carry.
bool parseSide(std::string_view text, int& side) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), side);
  return result.ec == std::errc() && result.ptr == text.data() + text.size() && side > 0 &&
         side <= kLargestScreenSide;
}

bool parseScreen(std::string_view text, DriverOptions& options) {
  const auto x = text.find('x');
  return x != std::string_view::npos && parseSide(text.substr(0, x), options.screenWidth) &&
         parseSide(text.substr(x + 1), options.screenHeight);
}

}  // namespace

bool parseDriverOptions(int argc, char** argv, DriverOptions& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string_view option = argv[index];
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
