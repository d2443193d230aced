#pragma once

#include <cstdint>
#include <string>

// The text floatToText must give for the single with these bits, found the slow way: the exact
// decimal expansion in base 10^9 limbs, rounded half up on its digit string, and laid out by the C
// library's "%.6g" with the exponent widened to three digits. It shares no code with the program.
std::string referenceFloatText(std::uint32_t bits);
