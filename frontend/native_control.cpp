/*
 * Keeps one static table of records for the window and its controls. attachNativeControls fills it
 * after a build, and handle or unit-number lookups scan it linearly. Each control's record sits at
 * the same index as its layout entry, and the entry's kind picks the kind-specific attach call.
 * subclassControl keeps the replaced procedure so that the replacement can forward to it.
 */
#include "frontend/native_control.h"

#include "frontend/edit_box.h"
#include "frontend/group_box.h"
#include "frontend/radio_button.h"

NativeControls& nativeControls() {
  static NativeControls records;
  return records;
}

NativeControl* findNativeControl(HWND handle) {
  // Unfilled records hold null handles, so without this check a null handle would match the
  // window's record.
  if (handle == nullptr) return nullptr;
  NativeControls& records = nativeControls();
  if (records.window.handle == handle) return &records.window;
  for (NativeControl& control : records.controls) {
    if (control.handle == handle) return &control;
  }
  return nullptr;
}

NativeControl* findNativeControl(UnitNumber unitNumber) {
  NativeControls& records = nativeControls();
  // Checked first because the window's record has a null unit and the loop below could never find
  // it.
  if (unitNumber == mainWindowLayout().window.unitNumber) return &records.window;
  for (NativeControl& control : records.controls) {
    if (control.unit != nullptr && control.unit->unitNumber == unitNumber) return &control;
  }
  return nullptr;
}

void attachNativeControls(const BuiltMainWindow& built) {
  NativeControls& records = nativeControls();
  const UnitNumber window = mainWindowLayout().window.unitNumber;
  records.window = NativeControl{nullptr, window, built.window};
  for (int index = 0; index < kFormUnitCount; ++index) {
    const FormUnit& unit = mainWindowLayout().units[index];
    NativeControl& control = records.controls[index];
    // Overwriting the whole record clears any procedure saved by an earlier attach before the
    // kind's attach can subclass again.
    control = NativeControl{&unit, window, built.controls[index]};
    switch (unit.kind) {
      case ControlKind::editBox:
        attachEditBox(control);
        break;
      case ControlKind::groupBox:
        attachGroupBox(control);
        break;
      case ControlKind::radioButton:
        attachRadioButton(control);
        break;
      case ControlKind::label:
        break;
    }
  }
}

void subclassControl(NativeControl& control, WNDPROC procedure) {
  // SetWindowLongPtrA returns the previous procedure, which is the one the replacement must call
  // on.
  control.nativeProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(control.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}
