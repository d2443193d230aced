#pragma once

#include <windows.h>

namespace platform {

struct Window;

// Makes a top-level window the active one: the old one gets WM_ACTIVATE with WA_INACTIVE first,
// then the new one WM_ACTIVATE with `how` (WA_ACTIVE or WA_CLICKACTIVE).
void activateWindow(HWND window, WORD how);
// Called before a window and its descendants are destroyed: they lose the focus, the capture and
// the activation.
void releaseInputBefore(Window& window);
// Called after destruction: when the active window went away, its owner, or else the frontmost
// enabled top-level window, becomes active.
void activateAfterDestruction(HWND owner);
// Called when a window is disabled: if it has the focus, nobody has it any more. A focused
// descendant keeps it.
void dropFocusOf(HWND window);

}  // namespace platform
