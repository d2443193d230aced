#pragma once

#include <windows.h>

// Notifications (WM_COMMAND) and colour queries (WM_CTLCOLOR*) that a control sends to its
// parent reach the record of the control whose handle they carry. A window that parents controls
// passes them here; `routed` tells whether the message was one of them.
LRESULT routeControlMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& routed);

// Subclasses the controls that need it: group boxes route their children's messages and fill
// their inside with button face before they paint, edit boxes route the change notification they
// send to themselves and filter the typed characters, and radio buttons mark their focus changes.
void subclassControls();
