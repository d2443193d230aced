#pragma once

#include <cstdint>

#include "logic/text.h"

// The magnitude of a finite single rounded to six significant digits, half up, on its exact
// value: digits * 10^exponent, with 100000 <= digits <= 999999, or digits == 0 for a zero
// result. A subnormal magnitude below 1e-39 is instead rounded half up to a multiple of 1e-44,
// so it keeps fewer significant digits and becomes 0 below 5e-45.
struct SixDigits {
  std::uint32_t digits;
  int exponent;
};
SixDigits roundToSixDigits(float value);

// Writes a single as printf's "%.6g" does, rounding exact ties up, with an exponent of at least
// three digits ("1e+006") and "1.#INF", "-1.#INF", "1.#QNAN" for the special values. Anything
// that rounds to zero, of either sign, is "0".
Text floatToText(float value);
