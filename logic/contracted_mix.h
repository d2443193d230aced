#pragma once

#include <optional>

// The mix of strong alcohol and water that really gives 75 % by volume. Ethanol and water shrink
// when mixed, so "the rest is water" falls short: the water is found from the masses instead,
// which mixing keeps. Volumes are in ml at 20 °C, at which strengths by volume are defined.
struct ContractedMix {
  double strongMl;    // strong alcohol taken
  double waterMl;     // water to add
  double waterGrams;  // the same water weighed
  double finalMl;     // 75 % alcohol obtained
};

// Method 1: to make `targetMl` of 75 % from alcohol of `strength` percent by volume.
// Nothing (no mix) unless the volume is a finite number above 0 and the strength is 75 to 100.
std::optional<ContractedMix> contractedMixForTarget(double targetMl, double strength);

// Method 2: to dilute `strongMl` of alcohol of `strength` percent by volume to 75 %.
// Nothing (no mix) unless the volume is a finite number above 0 and the strength is 75 to 100.
std::optional<ContractedMix> contractedMixFromStrong(double strongMl, double strength);
