#pragma once

#include <string>

// The line alcohol75-calc --contraction prints after the window's sentence, as UTF-8 without a
// line end: the water that really gives 75 % once the mixture has shrunk, by volume and by mass,
// and the volume obtained, all at 20 °C; or that there is nothing to mix when the volume is not
// a finite number above 0. `volumeMl` is the method's volume (1: the 75 % wanted, 2: the strong
// alcohol), `strength` one the window accepted.
std::string contractionLine(int method, double volumeMl, double strength);
