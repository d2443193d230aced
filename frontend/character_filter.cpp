/*
 * Decimal-text boxes accept only control codes, digits, "-" and "."; other input modes accept all
 * characters.
 */
#include "frontend/character_filter.h"

#include "frontend/main_window_layout.h"

bool passesCharacterFilter(int inputMode, WPARAM character) {
  if (inputMode != decimalTextInput) return true;
  return character < 0x20 || (character >= '0' && character <= '9') || character == '-' ||
         character == '.';
}
