#include "tools/calc/contraction_line.h"

#include <charconv>

#include "logic/contracted_mix.h"

namespace {
// The window's sentences are Chinese; so is this one. Written as UTF-8, as printed.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

// Two decimals, whatever the C locale says.
std::string twoDecimals(double value) {
  char digits[400];
  const auto result =
      std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 2);
  return std::string(digits, result.ptr);
}
}  // namespace

std::string contractionLine(int method, double volumeMl, double strength) {
  const std::string prefix = utf8(u8"考虑混合时的体积收缩（20 °C）：");
  const std::optional<ContractedMix> mix = method == 1
                                               ? contractedMixForTarget(volumeMl, strength)
                                               : contractedMixFromStrong(volumeMl, strength);
  if (!mix) return prefix + utf8(u8"没有可混合的（体积应为大于0的有限数）");
  return prefix + utf8(u8"需要添加：") + twoDecimals(mix->waterMl) + utf8(u8" ml（") +
         twoDecimals(mix->waterGrams) + utf8(u8" g）的水，可以得到：") + twoDecimals(mix->finalMl) +
         utf8(u8" ml的75°酒精");
}
