#include "frontend/native_control.h"

#include "frontend/notification_routing.h"

NativeControls& nativeControls() {
  static NativeControls records;
  return records;
}

NativeControl* findNativeControl(HWND handle) {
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
  if (unitNumber == units::MainWindow) return &records.window;
  for (NativeControl& control : records.controls) {
    if (control.unit != nullptr && control.unit->unitNumber == unitNumber) return &control;
  }
  return nullptr;
}

void attachNativeControls(const BuiltMainWindow& built) {
  NativeControls& records = nativeControls();
  const UnitNumber window = mainWindowLayout().window.unitNumber;
  records.window = NativeControl{nullptr, window, built.window};
  for (int index = 0; index < formUnitCount; ++index) {
    const FormUnit& unit = mainWindowLayout().units[index];
    records.controls[index] = NativeControl{&unit, window, built.controls[index]};
  }
  subclassControls();
}
