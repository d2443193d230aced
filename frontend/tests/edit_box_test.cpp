/*
 * Checks the decimal-text filter code by code: digits, minus, point and the listed control codes
 * pass, while letters, other punctuation, space, DEL and the bytes above 0x7F are refused. Other
 * input modes let everything through.
 */
#include "frontend/edit_box.h"

#include <gtest/gtest.h>

namespace {

TEST(CharacterFilter, DecimalTextTakesDigitsMinusPointAndControlCharacters) {
  struct Row {
    unsigned code;
    bool passes;
  } const rows[] = {{'0', true},  {'9', true},   {'-', true},   {'.', true},
                    {'\b', true}, {0x16, true},  {0x1F, true},  {'a', false},
                    {'+', false}, {',', false},  {' ', false},  {'/', false},
                    {':', false}, {0xA3, false}, {0xB1, false}, {0x7F, false}};
  for (const Row& row : rows) {
    // Streaming the code names the failing row.
    EXPECT_EQ(passesCharacterFilter(InputMode::decimalText, row.code), row.passes) << row.code;
  }
  EXPECT_TRUE(passesCharacterFilter(InputMode::anyText, 'a'))
      << "other input modes are not filtered";
}

}  // namespace
