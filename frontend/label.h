#pragma once

#include <windows.h>

// The custom-drawn labels: a private window class whose windows paint their caption with the
// settings of their layout entry, found through the window's control identifier.
inline constexpr const char* kLabelClassName = "Alcohol75Label";

bool registerLabelClass(HINSTANCE instance);
LRESULT CALLBACK labelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
