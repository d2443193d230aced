#pragma once

#include <windows.h>

// The window's own handling of keys, before they are translated and dispatched: Tab and
// Shift+Tab through the focus order, the arrow keys among the radio buttons, and a plain Esc
// closing the window. Enter and F1 are not acted on. True when the key was consumed.
bool preTranslateKey(HWND window, const MSG& msg);
// Installs preTranslateKey as the message loop's hook for the window.
void installKeyPreTranslation(HWND window);
