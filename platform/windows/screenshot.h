#pragma once

#include <string>

#include <windows.h>

namespace platform {

// Writes the part of the screen inside area (screen coordinates) to a PNG file, as the screen
// shows it. False when nothing of the area is on the screen or the file cannot be written.
bool writeScreenPicture(const std::string& path, const RECT& area);
// Paints whatever is pending on the screen, then writes the window with its frame, as the
// screen shows it, to a PNG file. False for an unknown window or an unwritable file.
bool writeWindowScreenshot(HWND window, const std::string& path);

}  // namespace platform
