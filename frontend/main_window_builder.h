#pragma once

#include <array>

#include <windows.h>

#include "frontend/main_window_layout.h"

// The native windows built from the layout.
struct BuiltMainWindow {
  HWND window = nullptr;
  std::array<HWND, kFormUnitCount> controls{};  // In unit order.
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
};

// Builds the main window and its controls from the layout, all hidden but the controls shown
// inside the hidden window: the window, the controls in reverse unit order, then parenting,
// stacking and showing in the layout's orders. False when a window cannot be created; what was
// built is then destroyed again.
bool buildMainWindow(HINSTANCE instance, BuiltMainWindow& built);
// Destroys the window with its controls and releases its icons.
void destroyMainWindow(BuiltMainWindow& built);
