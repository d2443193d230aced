#pragma once

#include <string>

#include <windows.h>

namespace platform {

// Paints whatever is pending on the screen, then writes the window with its frame, as the
// screen shows it, to a PNG file. False for an unknown window or an unwritable file.
bool writeWindowScreenshot(HWND window, const std::string& path);

}  // namespace platform
