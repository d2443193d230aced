/*
 * Keeps the window's controls in a map keyed by unit and carries out the WindowModel calls on
 * them. Each setter first looks the unit up together with the kind it applies to, so a call on a
 * unit of another kind, or on an unknown unit, does nothing. Writing an edit box's text resets its
 * selection and then raises textChanged, which runs the bound handler at once, inside the caller;
 * labels take text without an event. create, click and edit play the user's part and reach the
 * handlers by that same raise path.
 */
#include "logic/memory_window_model.h"

#include <algorithm>

#include "logic/handlers.h"

using Kind = ControlState::Kind;

MemoryWindowModel::MemoryWindowModel()
    : controls_{
          {unit_numbers::MainWindow, {Kind::window, ""}},
          {unit_numbers::单选框1, {Kind::radioButton, "", false, true}},
          {unit_numbers::单选框2, {Kind::radioButton, ""}},
          {unit_numbers::编辑框_浓度1, {Kind::editBox, "95"}},
          {unit_numbers::编辑框_体积1, {Kind::editBox, "1000"}},
          {unit_numbers::编辑框_体积2, {Kind::editBox, "1000"}},
          {unit_numbers::标签_计算结果, {Kind::label, ""}},
      } {}

ControlState* MemoryWindowModel::find(UnitNumber unit, ControlState::Kind kind) {
  const auto it = controls_.find(unit);
  // A unit held under another kind counts as absent, which is how setText tells labels from edit
  // boxes.
  return it != controls_.end() && it->second.kind == kind ? &it->second : nullptr;
}

const ControlState* MemoryWindowModel::control(UnitNumber unit) const {
  const auto it = controls_.find(unit);
  return it != controls_.end() ? &it->second : nullptr;
}

Text MemoryWindowModel::getText(UnitNumber control) {
  const ControlState* state = this->control(control);
  return state != nullptr ? state->text : Text();
}

void MemoryWindowModel::setText(UnitNumber control, TextView text) {
  if (ControlState* label = find(control, Kind::label)) {
    label->text = text;
    return;
  }
  ControlState* box = find(control, Kind::editBox);
  if (box == nullptr) return;
  box->text = text;
  box->selectionStart = 0;
  box->selectionLength = 0;
  // The event comes after the new text is in place, whether or not the text changed and even
  // while the box is disabled.
  raise(control, EventKind::textChanged);
}

void MemoryWindowModel::setDisabled(UnitNumber control, bool disabled) {
  if (ControlState* state = find(control, Kind::editBox)) state->disabled = disabled;
}

bool MemoryWindowModel::isChecked(UnitNumber radioButton) {
  const ControlState* state = find(radioButton, Kind::radioButton);
  return state != nullptr && state->checked;
}

void MemoryWindowModel::setSelectionLength(UnitNumber editBox, std::size_t count) {
  ControlState* box = find(editBox, Kind::editBox);
  if (box == nullptr) return;
  // selectionStart is 0 from construction and after every setText, so the count is capped at the
  // text's length: on "1000", both 4 and 9 give 4.
  box->selectionLength = std::min(count, box->text.size() - box->selectionStart);
}

int MemoryWindowModel::showMessageBox(TextView text, unsigned style, TextView title,
                                      UnitNumber owner) {
  messageBoxes_.push_back({Text(text), style, Text(title), owner});
  return kMessageBoxOk;
}

void MemoryWindowModel::create() {
  raise(unit_numbers::MainWindow, EventKind::created);
}

void MemoryWindowModel::click(UnitNumber radioButton) {
  // A unit that is not a radio button changes nothing and raises no event.
  if (find(radioButton, Kind::radioButton) == nullptr) return;
  // Both radio buttons share one group, so checking one unchecks the other.
  for (auto& [unit, state] : controls_) {
    if (state.kind == Kind::radioButton) state.checked = unit == radioButton;
  }
  raise(radioButton, EventKind::clicked);
}

bool MemoryWindowModel::edit(UnitNumber editBox, TextView text) {
  const ControlState* box = find(editBox, Kind::editBox);
  if (box == nullptr || box->disabled) return false;
  setText(editBox, text);
  return true;
}

void MemoryWindowModel::raise(UnitNumber source, EventKind event) {
  if (observer_) observer_(source, event);
  // The observer sees the event before the handler does, so a journal lists each event ahead of
  // the writes its handler makes.
  if (const Handler handler = handlerFor(source, event)) handler(*this);
}
