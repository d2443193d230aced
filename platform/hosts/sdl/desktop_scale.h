#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The desktop's scale: how many desktop pixels each way one of the program's pixels becomes.
// The program draws at 96 dpi, as a Windows program that knows nothing of DPI, and the host
// enlarges its windows by this whole factor.

// A setting such as ALCOHOL75_SCALE or GDK_SCALE: a whole number of at least 1, written as
// nothing else; anything else is no setting.
std::optional<int> scaleFromSetting(std::string_view text);
// The whole factor of a resolution in dots per inch: 144 dpi is still 1, 192 is 2. Resolutions
// that no display has (zero, negative, not finite, 64 times 96 or more) say nothing.
std::optional<int> scaleFromDpi(double dpi);
// The factor of the Xft.dpi line in the X resource database (as XResourceManagerString gives
// it), or nothing when the line is missing or its value is no number.
std::optional<int> scaleFromResources(std::string_view resources);
// The factor lowered until the screen, in the program's pixels, is still at least 800 × 480:
// a larger one would leave the program's windows no room. Never less than 1.
int scaleThatFits(int factor, int screenWidth, int screenHeight);

// The factor for the desktop SDL's video has opened, whose first display is screenWidth ×
// screenHeight: ALCOHOL75_SCALE when set, else on X11 GDK_SCALE, else Xft.dpi from the X
// server; 1 when none says. On Wayland the compositor enlarges the windows of programs that
// do not ask for its scale itself, so only ALCOHOL75_SCALE counts there.
int desktopScale(int screenWidth, int screenHeight);

}  // namespace platform
