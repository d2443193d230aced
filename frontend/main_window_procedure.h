#pragma once

#include <windows.h>

// The main window's private class: button-face client area, arrow cursor, no class brush.
inline constexpr const char* mainWindowClassName = "Alcohol75MainWindow";

bool registerMainWindowClass(HINSTANCE instance);
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
