#include "logic/contracted_mix.h"

#include <cmath>

#include "logic/ethanol_water_density.h"

namespace {
constexpr double kTargetStrength = 75.0;
constexpr double kStrongestStrength = 100.0;
constexpr double kMlPerLitre = 1000.0;

// Grams per ml at 20 °C of alcohol of the given strength.
double gramsPerMl(double strength) {
  return ethanolWaterDensity(massFractionFromStrength(strength), kStrengthCelsius) / kMlPerLitre;
}

bool isMixable(double volumeMl, double strength) {
  return std::isfinite(volumeMl) && volumeMl > 0.0 && strength >= kTargetStrength &&
         strength <= kStrongestStrength;
}

// The ethanol is measured by volume at 20 °C, so the two volumes of alcohol are exact; the water
// is what the 75 % weighs beyond the strong alcohol. Volumes too large for a double give nothing.
std::optional<ContractedMix> massBalance(double strongMl, double strength, double finalMl) {
  const double waterGrams = finalMl * gramsPerMl(kTargetStrength) - strongMl * gramsPerMl(strength);
  const ContractedMix mix = {.strongMl = strongMl,
                             .waterMl = waterGrams / gramsPerMl(0.0),
                             .waterGrams = waterGrams,
                             .finalMl = finalMl};
  if (!std::isfinite(mix.strongMl) || !std::isfinite(mix.waterMl) || !std::isfinite(mix.finalMl)) {
    return std::nullopt;
  }
  return mix;
}
}  // namespace

std::optional<ContractedMix> contractedMixForTarget(double targetMl, double strength) {
  if (!isMixable(targetMl, strength)) return std::nullopt;
  return massBalance(targetMl * kTargetStrength / strength, strength, targetMl);
}

std::optional<ContractedMix> contractedMixFromStrong(double strongMl, double strength) {
  if (!isMixable(strongMl, strength)) return std::nullopt;
  return massBalance(strongMl, strength, strongMl * strength / kTargetStrength);
}
