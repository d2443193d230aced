#pragma once

#include <cstdint>

#include "logic/text.h"

// The magnitude of a single rounded to six significant digits, half up, on its exact value:
// digits * 10^exponent, with 100000 <= digits <= 999999, or digits == 0 for a zero result.
struct SixDigits {
  std::uint32_t digits;
  int exponent;
};
SixDigits roundToSixDigits(float value);

// Writes a single as printf's "%.6g" does, rounding exact ties up, with a three-digit exponent
// ("1e+006") and "1.#INF", "-1.#INF", "1.#QNAN" for the special values.
Text floatToText(float value);
