#pragma once

#include <cstddef>
#include <string>

#include <windows.h>

#include "frontend/main_window_layout.h"

struct NativeControl;

// The edit boxes: native EDIT controls whose text changes become the text-changed event, and
// whose typed characters pass a filter first.

// Takes over the box's messages: the change notification it sends to itself, and the typed
// characters. Starts the box with nothing to ignore and its selection at the start.
void attachEditBox(NativeControl& box);
// A notification of the box, routed from its parent or sent by the box to itself: EN_CHANGE
// raises text changed, except while setEditBoxText is writing.
void editBoxNotified(const NativeControl& box, WORD code);
// Black on white, also while disabled; null, with nothing set, while there is no white brush.
HBRUSH answerEditBoxColors(HDC dc);
// Writes the text and then raises text changed once, with the new text in place, whether or not
// it changed and also while the box is disabled.
void setEditBoxText(const NativeControl& box, const std::string& text);
// Selects `count` bytes from the stored selection start (-1: all of the text), caret at the end.
void selectInEditBox(const NativeControl& box, std::size_t count);

// Whether a WM_CHAR code may reach an edit box of this input mode. Decimal text lets control
// characters (Backspace and the Ctrl shortcuts), the digits, "-" and "." through and drops
// everything else, each byte of a double-byte character included.
bool passesCharacterFilter(InputMode inputMode, WPARAM character);
