#pragma once

#include <array>
#include <cstdint>

#include <windows.h>

#include "frontend/main_window_builder.h"
#include "frontend/main_window_layout.h"

// The front end's record of one created control, or of the window itself (whose layout entry is
// null).
struct NativeControl {
  const FormUnit* unit = nullptr;
  UnitNumber windowUnitNumber = 0;
  HWND handle = nullptr;
  // Edit boxes.
  bool ignoreChangeNotification = false;
  std::int32_t selectionStart = 0;
  std::int32_t selectionLength = 0;
  // Radio buttons.
  bool inFocusChange = false;
  // The class's own procedure of a subclassed control.
  WNDPROC nativeProcedure = nullptr;
};

// The records of the window and its controls while the window lives, in unit order, and the
// brush that the edit boxes' colour queries are answered with.
struct NativeControls {
  NativeControl window;
  std::array<NativeControl, formUnitCount> controls;
  HBRUSH editBrush = nullptr;
};

NativeControls& nativeControls();
// The record of a handle or of a unit number; null when the window has none.
NativeControl* findNativeControl(HWND handle);
NativeControl* findNativeControl(UnitNumber unitNumber);
// Makes the records of a freshly built window and subclasses the controls that route messages.
void attachNativeControls(const BuiltMainWindow& built);
