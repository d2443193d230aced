#pragma once

#include <windows.h>

// The main window: its private class and procedure, which routes its children's messages, and
// the window's own handling of keys and of the keyboard focus.
inline constexpr const char* kMainWindowClassName = "Alcohol75MainWindow";

bool registerMainWindowClass(HINSTANCE instance);
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The window's keys, before they are translated and dispatched: Tab and Shift+Tab through the
// focus order, the arrow keys among the radio buttons, and a plain Esc closing the window when
// the layout says so. Enter and F1 are not acted on. True when the key was consumed.
bool preTranslateKey(HWND window, const MSG& msg);
// Installs preTranslateKey as the message loop's hook for the window.
void installKeyPreTranslation(HWND window);
// Forgets the control that had the focus when the window was last deactivated, for a window
// that is built anew.
void forgetRememberedFocus();
