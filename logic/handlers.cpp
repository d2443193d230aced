/*
 * Binds the window's events to handlers that set up the two calculation methods and rerun one when
 * a volume box changes. findHandler scans a fixed table for a unit and event. The handlers re-read
 * the controls each time. In the in-memory window, each setText on an edit box raises that box's
 * textChanged while the caller is still running, so one handler can run nested inside another.
 */
#include "logic/handlers.h"

#include <array>

#include "logic/mixing.h"

void onWindowCreated(WindowModel& model) {
  onMethod1Clicked(model);
}

void onMethod1Clicked(WindowModel& model) {
  model.setText(unit_numbers::编辑框_体积1, "");
  model.setDisabled(unit_numbers::编辑框_体积1, true);
  model.setDisabled(unit_numbers::编辑框_体积2, false);
  model.setText(unit_numbers::编辑框_体积2, "1000");
  // This comes after setText, which resets the selection in the in-memory window. Four is the
  // length of "1000", so the whole text ends up selected.
  model.setSelectionLength(unit_numbers::编辑框_体积2, 4);
  // In the in-memory window, writing 体积2 above already raised textChanged, which computes once
  // while 单选框1 is checked. The label is cleared here and computed again below.
  model.setText(unit_numbers::标签_计算结果, "");
  computeStrongAlcoholNeeded(model);
}

// Unlike method 1, the box is enabled before its text is written, and the other box is cleared
// before it is disabled.
void onMethod2Clicked(WindowModel& model) {
  model.setDisabled(unit_numbers::编辑框_体积1, false);
  model.setText(unit_numbers::编辑框_体积1, "500");
  model.setSelectionLength(unit_numbers::编辑框_体积1, 3);
  model.setText(unit_numbers::编辑框_体积2, "");
  model.setDisabled(unit_numbers::编辑框_体积2, true);
  model.setText(unit_numbers::标签_计算结果, "");
  computeWaterNeeded(model);
}

void onStrongVolumeChanged(WindowModel& model) {
  if (model.isChecked(unit_numbers::单选框2)) computeWaterNeeded(model);
}

void onTargetVolumeChanged(WindowModel& model) {
  if (model.isChecked(unit_numbers::单选框1)) computeStrongAlcoholNeeded(model);
}

namespace {
constexpr std::array kEventBindings{
    EventBinding{unit_numbers::MainWindow, EventKind::created, onWindowCreated},
    EventBinding{unit_numbers::单选框1, EventKind::clicked, onMethod1Clicked},
    EventBinding{unit_numbers::单选框2, EventKind::clicked, onMethod2Clicked},
    EventBinding{unit_numbers::编辑框_体积1, EventKind::textChanged, onStrongVolumeChanged},
    EventBinding{unit_numbers::编辑框_体积2, EventKind::textChanged, onTargetVolumeChanged},
    EventBinding{unit_numbers::编辑框_浓度1, EventKind::textChanged, onConcentrationChanged},
};
}  // namespace

std::span<const EventBinding> eventBindings() {
  return kEventBindings;
}

Handler findHandler(std::span<const EventBinding> bindings, UnitNumber source, EventKind event) {
  for (const EventBinding& binding : bindings) {
    // The first match wins, so if two rows share a unit and an event, only the earlier one runs.
    if (binding.source == source && binding.event == event) return binding.handler;
  }
  return nullptr;
}

Handler handlerFor(UnitNumber source, EventKind event) {
  return findHandler(kEventBindings, source, event);
}
