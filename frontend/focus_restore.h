#pragma once

#include <windows.h>

// Where the keyboard focus goes when the window is activated again: back to the control that had
// it when the window was last deactivated, or else to the first control of the focus order.

// On deactivation: remembers the control inside `window` that has the focus, or none.
void rememberFocus(HWND window);
// When `window` itself receives the focus: passes it on to the remembered control if that still
// exists inside the window and is enabled, else to the first control of the focus order.
void restoreFocus(HWND window);
// Forgets the remembered control, for a window that is built anew.
void forgetRememberedFocus();
