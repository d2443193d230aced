#pragma once

#include <windows.h>

namespace platform {

// The window procedures of the system classes "EDIT" and "BUTTON".
LRESULT CALLBACK editWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK buttonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Asks the control's parent for its colours with a WM_CTLCOLOR* message, as controls do before
// they paint. The DC receives the text and background colours; the result is the brush for the
// background, the default one when the parent answers with no brush.
HBRUSH askParentForColors(HWND control, HDC dc, UINT message);
// Sends a notification (WM_COMMAND with the control's id and handle) to the control's parent.
void notifyParent(HWND control, WORD code);

}  // namespace platform
