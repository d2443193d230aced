#include "logic/concentration_check.h"

#include "logic/mixing.h"
#include "logic/text_bytes.h"
#include "logic/text_to_float.h"

namespace {
constexpr double kWeakest = 75.0;
constexpr double kStrongest = 100.0;
constexpr double kTolerance = 1e-7;
constexpr std::size_t kShortestText = 2;

void refuseInLabel(WindowModel& model) {
  model.setText(unit_numbers::标签_计算结果, CONCENTRATION_ERROR_TEXT);
}

void refuseTooStrong(WindowModel& model) {
  refuseInLabel(model);
  model.showMessageBox(CONCENTRATION_ERROR_TEXT, kConcentrationErrorStyle, kConcentrationErrorTitle,
                       unit_numbers::MainWindow);
  // Writing the box raises this handler again at once; that run accepts the replacement and
  // recomputes, so the label ends up showing the result for it.
  model.setText(unit_numbers::编辑框_浓度1, kReplacementStrength);
  model.setSelectionLength(unit_numbers::编辑框_浓度1,
                           textByteLength(model.getText(unit_numbers::编辑框_浓度1)));
}
}  // namespace

void onConcentrationChanged(WindowModel& model) {
  if (textByteLength(model.getText(unit_numbers::编辑框_浓度1)) < kShortestText) {
    refuseInLabel(model);
    return;
  }
  const double strength = textToFloat(model.getText(unit_numbers::编辑框_浓度1));
  if (strength - kStrongest > kTolerance) {
    refuseTooStrong(model);
    return;
  }
  if (strength - kWeakest < -kTolerance) {
    refuseInLabel(model);  // The text stays as the user typed it.
    return;
  }
  if (model.isChecked(unit_numbers::单选框1)) {
    computeStrongAlcoholNeeded(model);
  } else {
    computeWaterNeeded(model);
  }
}
