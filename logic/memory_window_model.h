#pragma once

#include <functional>
#include <map>
#include <vector>

#include "logic/window_model.h"

struct ControlState {
  enum class Kind { window, editBox, label, radioButton };
  Kind kind;
  Text text;
  bool disabled = false;
  bool checked = false;
  std::size_t selectionStart = 0;
  std::size_t selectionLength = 0;
};

struct MessageBoxRequest {
  Text text;
  unsigned style;
  Text title;
  UnitNumber owner;
};

// The window held in memory: the controls the handlers use, in the state the layout starts them
// in, with the same delivery rules as the real window. Events reach the bound handler directly and
// nest; a message box request is recorded and returns at once, as if the user pressed OK.
class MemoryWindowModel : public WindowModel {
 public:
  // Sees every event just before its handler runs.
  using EventObserver = std::function<void(UnitNumber source, EventKind event)>;

  MemoryWindowModel();

  Text getText(UnitNumber control) override;
  void setText(UnitNumber control, TextView text) override;
  void setDisabled(UnitNumber control, bool disabled) override;
  bool isChecked(UnitNumber radioButton) override;
  void setSelectionLength(UnitNumber editBox, std::size_t count) override;
  int showMessageBox(TextView text, unsigned style, TextView title, UnitNumber owner) override;

  // What a user does. The window raises created once it exists.
  void create();
  // Checks the radio button, unchecks the other one and raises its clicked event, also when it
  // was checked already.
  void click(UnitNumber radioButton);
  // Replaces an enabled edit box's text as typing or pasting would; false for a disabled box.
  bool edit(UnitNumber editBox, TextView text);

  // The control's state, or nullptr for a unit the window does not hold.
  const ControlState* control(UnitNumber unit) const;
  const std::vector<MessageBoxRequest>& messageBoxes() const { return messageBoxes_; }
  void setEventObserver(EventObserver observer) { observer_ = std::move(observer); }

 private:
  ControlState* find(UnitNumber unit, ControlState::Kind kind);
  void raise(UnitNumber source, EventKind event);

  std::map<UnitNumber, ControlState> controls_;
  std::vector<MessageBoxRequest> messageBoxes_;
  EventObserver observer_;
};
