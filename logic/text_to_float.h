#pragma once

#include "logic/text.h"

// Reads a number the way atof does, after folding full-width characters: white space, a sign, a
// mantissa with at most one point, an optional exponent (e, E, d or D). The decimal value goes to
// the nearest double first, then to the nearest single. Never fails: no number gives +0.
float textToFloat(TextView text);
