#pragma once

#include <string>
#include <string_view>

#include <windows.h>

// Finding the program's windows the way any Windows program could: by class among the top-level
// windows, and by control identifier among a window's descendants.

// The main window, or null once it is gone.
HWND findMainWindow();
// The message box that is up, or null.
HWND findMessageBox();
// The control of the main window with this layout name (UTF-8), or null.
HWND findControl(std::string_view utf8Name);
// The layout name (UTF-8) of a control of the main window, or "" for any other window.
std::string controlName(HWND window);
std::string windowText(HWND window);
