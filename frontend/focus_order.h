#pragma once

#include <vector>

#include <windows.h>

#include "frontend/native_control.h"

// The order in which Tab moves the keyboard focus through the window's controls. It is ranked
// whenever it is needed, so a control that is hidden or disabled at that moment is left out.

// The controls that can take the focus now (visible, enabled, tab stops of a focusable kind),
// by tab-order value ascending and, among equal values, by unit order descending.
std::vector<NativeControl*> rankedFocusOrder();
// The first of the ranked order, or null when no control can take the focus.
NativeControl* firstInFocusOrder();
// The control `step` places after (1) or before (-1) `from` in the ranked order, wrapping
// around; null when `from` is not in the order.
NativeControl* stepInFocusOrder(const std::vector<NativeControl*>& order, HWND from, int step);
