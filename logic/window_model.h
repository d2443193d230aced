#pragma once

#include <cstddef>

#include "logic/text.h"
#include "logic/unit_numbers.h"

enum class EventKind { created, clicked, textChanged };

// The numbers by which showMessageBox tells which button closed the box, in the order
// OK, Cancel, Abort, Retry, Ignore, Yes, No; OK is also the number for any other way.
enum MessageBoxResult {
  kMessageBoxOk,
  kMessageBoxCancel,
  kMessageBoxAbort,
  kMessageBoxRetry,
  kMessageBoxIgnore,
  kMessageBoxYes,
  kMessageBoxNo
};

// What the handlers may do to the window. Writing an edit box's text raises that box's
// text-changed event exactly once, synchronously, after the new text is in place, also when the
// text is unchanged and when the box is disabled; writing a label's caption raises nothing.
class WindowModel {
 public:
  virtual ~WindowModel() = default;

  virtual Text getText(UnitNumber control) = 0;
  virtual void setText(UnitNumber control, TextView text) = 0;
  virtual void setDisabled(UnitNumber control, bool disabled) = 0;
  virtual bool isChecked(UnitNumber radioButton) = 0;
  // Selects `count` bytes from the selection start (0 for every box here), caret at the end.
  virtual void setSelectionLength(UnitNumber editBox, std::size_t count) = 0;
  // Modal: returns once the user has closed the box, with the MessageBoxResult of its button.
  virtual int showMessageBox(TextView text, unsigned style, TextView title, UnitNumber owner) = 0;
};
