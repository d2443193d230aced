#pragma once

// Rounds half up on the magnitude to `places` decimal places (negative places round to tens,
// hundreds, ...), after lifting the scaled value by a nudge of 1e-12. Zero and NaN pass unchanged.
double roundToDecimals(double value, int places);
