#pragma once

#include <windows.h>

// The edit boxes' character filter: whether a WM_CHAR code may reach an edit box of this input
// mode. Decimal text lets control characters (Backspace and the Ctrl shortcuts), the digits,
// "-" and "." through and drops everything else, each byte of a double-byte character included.
bool passesCharacterFilter(int inputMode, WPARAM character);
