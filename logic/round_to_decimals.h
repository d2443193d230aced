#pragma once

// The double nearest to 1e-12, added to the scaled magnitude before it is rounded so that values
// a few units in the last place below a half (100.49999999999999 for 1.005) still round up.
inline constexpr double ROUNDING_NUDGE = 1e-12;

// Rounds half up on the magnitude to `places` decimal places (negative places round to tens,
// hundreds, ...), after lifting the scaled value by ROUNDING_NUDGE. Zero and NaN pass unchanged,
// infinities stay infinite, and the result keeps the value's sign (-0.001 gives -0).
double roundToDecimals(double value, int places);
