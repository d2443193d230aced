// The single-line edit control's editing, as a user types, without a window.
#include "platform/controls/edit_buffer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::EditBuffer;
using Move = EditBuffer::Move;

// One step of editing, written as a short code: "<" ">" "^" "$" move Left, Right, Home, End,
// the same with a "+" in front extend the selection (Shift held), "B" is Backspace, "D" Delete,
// "Z" undo, "A" select all, and any other byte is typed.
void edit(EditBuffer& buffer, const std::string& steps) {
  bool shift = false;
  for (const char step : steps) {
    switch (step) {
      case '+':
        shift = true;
        continue;
      case '<':
        buffer.moveCaret(Move::left, shift);
        break;
      case '>':
        buffer.moveCaret(Move::right, shift);
        break;
      case '^':
        buffer.moveCaret(Move::home, shift);
        break;
      case '$':
        buffer.moveCaret(Move::end, shift);
        break;
      case 'B':
        buffer.deleteBackward();
        break;
      case 'D':
        buffer.deleteForward();
        break;
      case 'Z':
        buffer.undo();
        break;
      case 'A':
        buffer.selectAll();
        break;
      default:
        buffer.typeByte(step);
    }
    shift = false;
  }
}

std::string selectionOf(const EditBuffer& buffer) {
  return std::to_string(buffer.selectionStart()) + "-" + std::to_string(buffer.selectionEnd()) +
         " caret " + std::to_string(buffer.caret());
}

TEST(EditBuffer, KeysEditAsUsersExpect) {
  struct Row {
    const char* start;
    DWORD anchor, caret;
    const char* steps;
    const char* text;
    const char* selection;
  } const rows[] = {
      {"1000", 0, 4, "5", "5", "1-1 caret 1"},          // typing replaces the selection
      {"1000", 4, 4, "<<7", "10700", "3-3 caret 3"},    // Left moves the caret
      {"1000", 0, 4, "<", "1000", "0-0 caret 0"},       // Left collapses to the start
      {"1000", 0, 4, ">", "1000", "4-4 caret 4"},       // Right collapses to the end
      {"1000", 2, 2, "^9$8", "910008", "6-6 caret 6"},  // Home and End
      {"1000", 1, 1, "+$", "1000", "1-4 caret 4"},      // Shift+End selects to the end
      {"1000", 3, 3, "+<+<", "1000", "1-3 caret 1"},    // Shift+Left extends leftwards
      {"1000", 1, 1, "+>+>+<", "1000", "1-2 caret 2"},  // and shrinks back
      {"1000", 4, 4, "+^B", "", "0-0 caret 0"},         // Shift+Home, Backspace
      {"1234", 1, 1, "D", "134", "1-1 caret 1"},        // Delete takes the next character
      {"1234", 4, 4, "D", "1234", "4-4 caret 4"},       // nothing after the caret
      {"1234", 0, 0, "B", "1234", "0-0 caret 0"},       // nothing before the caret
      {"1234", 1, 3, "D", "14", "1-1 caret 1"},         // Delete takes the selection
      {"12", 2, 2, "3Z", "12", "2-2 caret 2"},          // undo takes the typing back
      {"12", 2, 2, "3ZZ", "123", "2-3 caret 3"},        // a second undo brings it again, selected
      {"12", 2, 2, "34Z", "12", "2-2 caret 2"},         // typing one after another is one change
      {"1234", 4, 4, "BZ", "1234", "3-4 caret 4"},      // what undo puts back is selected
      {"1000", 0, 4, "78Z", "1000", "0-4 caret 4"},     // the replaced selection comes back
      {"95", 0, 2, "AB", "", "0-0 caret 0"},            // Ctrl+A then Backspace
      {"\xBE\xC5\xCE\xE5", 4, 4, "<", "\xBE\xC5\xCE\xE5", "2-2 caret 2"},  // whole characters
      {"\xBE\xC5\xCE\xE5", 0, 0, "D", "\xCE\xE5", "0-0 caret 0"},
  };
  for (const Row& row : rows) {
    EditBuffer buffer;
    buffer.setText(row.start);
    buffer.select(row.anchor, row.caret);
    edit(buffer, row.steps);
    EXPECT_EQ(buffer.text(), row.text) << row.start << " " << row.steps;
    EXPECT_EQ(selectionOf(buffer), row.selection) << row.start << " " << row.steps;
  }
}

TEST(EditBuffer, TheLimitRefusesTypingAndCutsPastes) {
  EditBuffer buffer;
  buffer.setLimit(4);
  buffer.setText("95");
  buffer.select(2, 2);
  edit(buffer, "123");
  EXPECT_EQ(buffer.text(), "9512") << "the fifth typed character is refused";
  buffer.select(0, 1);
  edit(buffer, "7");
  EXPECT_EQ(buffer.text(), "7512") << "typing over a selection fits";
  buffer.selectAll();
  EXPECT_TRUE(buffer.replaceSelection("abcdef", true));
  EXPECT_EQ(buffer.text(), "abcd") << "a paste takes what fits, letters included";
  EXPECT_FALSE(buffer.replaceSelection("x", true)) << "nothing fits at the limit";
  EXPECT_FALSE(buffer.replaceSelection("12", false));
  EXPECT_EQ(buffer.text(), "abcd");
}

TEST(EditBuffer, ANewTextHasNothingToUndo) {
  EditBuffer buffer;
  buffer.setText("1");
  buffer.select(1, 1);
  edit(buffer, "2");
  EXPECT_TRUE(buffer.canUndo());
  buffer.setText("500");
  EXPECT_FALSE(buffer.canUndo());
  EXPECT_FALSE(buffer.undo());
  EXPECT_EQ(buffer.text(), "500");
}

}  // namespace
