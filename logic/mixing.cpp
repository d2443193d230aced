#include "logic/mixing.h"

#include "charset/gbk_literal.h"
#include "logic/float_to_text.h"
#include "logic/round_to_decimals.h"
#include "logic/text_bytes.h"
#include "logic/text_to_float.h"

namespace {
// The strength of the alcohol being made.
constexpr double kTargetStrength = 75.0;
constexpr int kShownDecimals = 2;

float roundedToSingle(double value) {
  return static_cast<float>(roundToDecimals(value, kShownDecimals));
}
}  // namespace

void computeStrongAlcoholNeeded(WindowModel& model) {
  const float target = textToFloat(model.getText(unit_numbers::编辑框_体积2));
  const double pure = static_cast<double>(target) * kTargetStrength;
  // The sentence quotes the strength as typed, not as read.
  const Text strengthText = model.getText(unit_numbers::编辑框_浓度1);
  const float strength = textToFloat(strengthText);
  const float needed = roundedToSingle(pure / static_cast<double>(strength));
  model.setText(unit_numbers::标签_计算结果,
                concatTexts({gbkText<"需要添加浓度为">, strengthText, gbkText<"的酒精体积是：">,
                             floatToText(needed), " ml"}));
}

void computeWaterNeeded(WindowModel& model) {
  const float strong = textToFloat(model.getText(unit_numbers::编辑框_体积1));
  const float strength = textToFloat(model.getText(unit_numbers::编辑框_浓度1));
  // The product of two singles is exact in double; only the division rounds.
  const double quotient =
      static_cast<double>(strong) * static_cast<double>(strength) / kTargetStrength;
  const float obtained = roundedToSingle(quotient);
  // The water is shown as it comes out of the subtraction, not rounded to two places.
  const float water =
      static_cast<float>(static_cast<double>(obtained) - static_cast<double>(strong));
  model.setText(
      unit_numbers::标签_计算结果,
      concatTexts({gbkText<"可以得到：">, floatToText(obtained),
                   gbkText<" ml的75°酒精，需要添加：">, floatToText(water), gbkText<" ml的水">}));
}
