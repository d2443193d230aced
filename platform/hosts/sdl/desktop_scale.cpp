/*
 * Works out the whole factor by which the host enlarges its windows and checks every source of it
 * before use. ALCOHOL75_SCALE comes first on any video driver. Only on the x11 driver do GDK_SCALE
 * and then Xft.dpi from the X server's resource string follow. The result defaults to 1 and is
 * then lowered until the screen still holds 800 × 480 of the program's pixels.
 */
#include "platform/hosts/sdl/desktop_scale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

#include <SDL.h>
#include <X11/Xlib.h>

namespace platform {
namespace {

constexpr int kMinimumScreenWidth = 800;
constexpr int kMinimumScreenHeight = 480;
constexpr double kBaseDpi = 96;

// Leading spaces and tabs are cut, and trailing ones along with "\r", so CRLF lines still compare.
// A blank text gives an empty view.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The value of the first line of an X resource database that names `resource`.
std::optional<std::string_view> resourceValue(std::string_view resources,
                                              std::string_view resource) {
  while (!resources.empty()) {
    // A last line without "\n" ends at the text's end; the min keeps remove_prefix from going past
    // it.
    const std::size_t end = std::min(resources.find('\n'), resources.size());
    const std::string_view line = resources.substr(0, end);
    resources.remove_prefix(std::min(end + 1, resources.size()));
    const std::size_t colon = line.find(':');
    // The name must match exactly after trimming, so wildcard lines such as "*dpi" are not taken,
    // and the first matching line wins.
    if (colon != std::string_view::npos && trimmed(line.substr(0, colon)) == resource) {
      return trimmed(line.substr(colon + 1));
    }
  }
  return std::nullopt;
}

std::optional<int> scaleFromEnvironment(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr ? scaleFromSetting(value) : std::nullopt;
}

// The resource database that desktops fill from their settings (xrdb, the settings daemons),
// read on a connection of our own: SDL opens its display without handing it out before a
// window exists.
std::optional<int> scaleFromXServer() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return std::nullopt;
  const char* resources = XResourceManagerString(display);
  // The string belongs to the display, so it is parsed before XCloseDisplay.
  std::optional<int> scale = resources != nullptr ? scaleFromResources(resources) : std::nullopt;
  XCloseDisplay(display);
  return scale;
}

std::optional<int> detectedScale() {
  if (std::optional<int> forced = scaleFromEnvironment("ALCOHOL75_SCALE")) return forced;
  const char* driver = SDL_GetCurrentVideoDriver();
  // Wayland and every other non-x11 driver get nothing past ALCOHOL75_SCALE.
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return std::nullopt;
  if (std::optional<int> gdk = scaleFromEnvironment("GDK_SCALE")) return gdk;
  return scaleFromXServer();
}

}  // namespace

std::optional<int> scaleFromSetting(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars takes no leading space or "+", so " 2" and "+2" fail. "2x" fails the end check, "0"
  // fails value < 1, and overflow reports an error.
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

std::optional<int> scaleFromDpi(double dpi) {
  if (!std::isfinite(dpi) || dpi <= 0 || dpi >= 64 * kBaseDpi) return std::nullopt;
  // 144 / 96 = 1.5 gives 1, 192 gives 2, and 72 gives 0.75, which floors to 0 and is raised to 1.
  // The upper bound keeps the factor at 63 at most.
  return std::max(1, int(std::floor(dpi / kBaseDpi)));
}

std::optional<int> scaleFromResources(std::string_view resources) {
  const std::optional<std::string_view> text = resourceValue(resources, "Xft.dpi");
  if (!text) return std::nullopt;
  double dpi = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), dpi);
  // Trailing characters refuse the line; "inf" or "nan" parse here and are refused by
  // scaleFromDpi.
  if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return scaleFromDpi(dpi);
}

int scaleThatFits(int factor, int screenWidth, int screenHeight) {
  const int largest =
      std::min(screenWidth / kMinimumScreenWidth, screenHeight / kMinimumScreenHeight);
  // Factor 2 on 1920 × 1080 gives min(2, 2) = 2. Factor 2 on 1366 × 768 gives 1. Factor 3 on 3840
  // × 2160 stays 3. A screen under 800 wide gives 0, raised to 1.
  return std::max(1, std::min(factor, largest));
}

int desktopScale(int screenWidth, int screenHeight) {
  return scaleThatFits(detectedScale().value_or(1), screenWidth, screenHeight);
}

}  // namespace platform
