#pragma once

#include <functional>

#include "tools/wine-paint/window_regions.h"

// Counts the marks shaped like a hyphen among the ink of an area: pieces of ink, joined at edges
// or corners, 3 to 8 pixels wide and at most 2 high, in the middle of their line with nothing
// right above or below. "75-100" shows one; a face that draws the hyphen as nothing shows none.
int countHyphenMarks(const Area& area, const std::function<bool(int, int)>& isInk);
