#pragma once

#include <ostream>

// What `--trace` prints: every event the front end raises, delivered or dropped, and each move of
// the keyboard focus where it is first seen (before the next event, or when the program next
// waits for input).
void startEventTrace(std::ostream& out);
// Prints the focus line if the focus has moved since it was last printed.
void traceFocusMove();
