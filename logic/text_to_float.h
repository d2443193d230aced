#pragma once

#include "logic/text.h"

// Reads a number the way atof does, after folding full-width characters: white space, a sign, a
// mantissa with at most one point, an optional exponent (e, E, d or D) whose value is capped at
// 5201. Reading stops at the first byte that does not continue the number and at the first zero
// byte. The decimal value goes to the nearest double first, then to the nearest single. Never
// fails and never gives a NaN: no number gives +0, too large a magnitude an infinity.
float textToFloat(TextView text);
