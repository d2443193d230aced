#pragma once

#include <windows.h>

// Notifications (WM_COMMAND) and colour queries (WM_CTLCOLOR*) that a control sends to its
// parent go to the file of the control's kind, found through the handle they carry. A window
// that parents controls passes them here; `routed` tells whether the message was one of them.
LRESULT routeControlMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& routed);
