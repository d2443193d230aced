#include "logic/round_to_decimals.h"

#include <array>
#include <cmath>
#include <limits>

namespace {
// Beyond this many places 10^places is no longer a finite double.
constexpr int kLargestFinitePlaces = std::numeric_limits<double>::max_exponent10;

// 10^places as a double: exact up to 10^22, the nearest double beyond.
double powerOfTen(int places) {
  static constexpr std::array<double, 23> kExact = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  if (places < static_cast<int>(kExact.size())) return kExact[places];
  return std::pow(10.0, places);
}

// The scaled magnitude rounded half up after the nudge. The integer part of an infinity is that
// infinity and its fraction 0, as std::modf has it.
double roundHalfUp(double scaled) {
  double whole = 0.0;
  const double fraction = std::modf(scaled + ROUNDING_NUDGE, &whole);
  return fraction >= 0.5 ? whole + 1.0 : whole;
}
}  // namespace

double roundToDecimals(double value, int places) {
  if (value == 0.0 || std::isnan(value)) return value;
  const double magnitude = std::fabs(value);
  // With so many places that 10^places overflows, the steps below would divide an infinity by
  // an infinity. So fine a unit lies below the last digit of every normal double, which is
  // returned as it is; every finite double is less than half of so coarse a unit.
  if (places > kLargestFinitePlaces) return value;
  if (places < -kLargestFinitePlaces) {
    return std::copysign(std::isinf(value) ? magnitude : 0.0, value);
  }
  const double p = powerOfTen(places < 0 ? -places : places);
  double rounded = 0.0;
  if (places > 0) {
    rounded = roundHalfUp(magnitude * p) / p;
  } else if (places == 0) {
    rounded = roundHalfUp(magnitude);
  } else {
    rounded = roundHalfUp(magnitude / p) * p;
  }
  return std::copysign(rounded, value);
}
