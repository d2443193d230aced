#pragma once

#include "logic/window_model.h"

// The window model carried out on the native controls of the built window. A unit number that
// the layout does not hold has no counterpart: reading it gives no text, writing it does nothing.
class NativeWindowModel final : public WindowModel {
 public:
  Text getText(UnitNumber control) override;
  void setText(UnitNumber control, TextView text) override;
  void setDisabled(UnitNumber control, bool disabled) override;
  bool isChecked(UnitNumber radioButton) override;
  void setSelectionLength(UnitNumber editBox, std::size_t count) override;
  int showMessageBox(TextView text, unsigned style, TextView title, UnitNumber owner) override;
};

// The model's number for the button that closed a message box (a MessageBoxResult): IDOK 0,
// IDCANCEL 1, … IDNO 6, and 0 for anything else.
int messageBoxResultNumber(int pressedButton);
