#include "logic/handlers.h"

#include <array>

#include "logic/mixing.h"

void onWindowCreated(WindowModel& model) {
  onMethod1Clicked(model);
}

void onMethod1Clicked(WindowModel& model) {
  model.setText(units::编辑框_体积1, "");
  model.setDisabled(units::编辑框_体积1, true);
  model.setDisabled(units::编辑框_体积2, false);
  model.setText(units::编辑框_体积2, "1000");
  model.setSelectionLength(units::编辑框_体积2, 4);
  model.setText(units::标签_计算结果, "");
  computeStrongAlcoholNeeded(model);
}

// Unlike method 1, the box is enabled before its text is written, and the other box is cleared
// before it is disabled.
void onMethod2Clicked(WindowModel& model) {
  model.setDisabled(units::编辑框_体积1, false);
  model.setText(units::编辑框_体积1, "500");
  model.setSelectionLength(units::编辑框_体积1, 3);
  model.setText(units::编辑框_体积2, "");
  model.setDisabled(units::编辑框_体积2, true);
  model.setText(units::标签_计算结果, "");
  computeWaterNeeded(model);
}

void onStrongVolumeChanged(WindowModel& model) {
  if (model.isChecked(units::单选框2)) computeWaterNeeded(model);
}

void onTargetVolumeChanged(WindowModel& model) {
  if (model.isChecked(units::单选框1)) computeStrongAlcoholNeeded(model);
}

namespace {
constexpr std::array kEventBindings{
    EventBinding{units::MainWindow, EventKind::created, onWindowCreated},
    EventBinding{units::单选框1, EventKind::clicked, onMethod1Clicked},
    EventBinding{units::单选框2, EventKind::clicked, onMethod2Clicked},
    EventBinding{units::编辑框_体积1, EventKind::textChanged, onStrongVolumeChanged},
    EventBinding{units::编辑框_体积2, EventKind::textChanged, onTargetVolumeChanged},
    EventBinding{units::编辑框_浓度1, EventKind::textChanged, onConcentrationChanged},
};
}  // namespace

std::span<const EventBinding> eventBindings() {
  return kEventBindings;
}

Handler findHandler(std::span<const EventBinding> bindings, UnitNumber source, EventKind event) {
  for (const EventBinding& binding : bindings) {
    if (binding.source == source && binding.event == event) return binding.handler;
  }
  return nullptr;
}

Handler handlerFor(UnitNumber source, EventKind event) {
  return findHandler(kEventBindings, source, event);
}
