#pragma once

#include <array>

#include <windows.h>

#include "frontend/main_window_builder.h"
#include "frontend/main_window_layout.h"

// The front end's record of one created control, or of the window itself (whose layout entry is
// null). What a kind of control keeps besides is kept by the file of that kind.
struct NativeControl {
  const FormUnit* unit = nullptr;
  UnitNumber windowUnitNumber = 0;
  HWND handle = nullptr;
  // The class's own procedure of a subclassed control.
  WNDPROC nativeProcedure = nullptr;
};

// The records of the window and its controls while the window lives, in unit order, and the
// brush that the edit boxes' colour queries are answered with.
struct NativeControls {
  NativeControl window;
  std::array<NativeControl, kFormUnitCount> controls;
  HBRUSH editBrush = nullptr;
};

NativeControls& nativeControls();
// The record of a handle or of a unit number; null when the window has none.
NativeControl* findNativeControl(HWND handle);
NativeControl* findNativeControl(UnitNumber unitNumber);
// Makes the records of a freshly built window and lets each kind of control take over the
// messages it handles itself.
void attachNativeControls(const BuiltMainWindow& built);
// Puts `procedure` in place of the control's class procedure, which it then calls on.
void subclassControl(NativeControl& control, WNDPROC procedure);
