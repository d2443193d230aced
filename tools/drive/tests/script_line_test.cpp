/*
 * Table-driven checks of the script parser and key-chord parser. Each accepted row goes through
 * parseScriptLine, and its kind, text and coordinates are compared. Each refused row must return
 * false with the exact error text. Key names must map to virtual keys, with modifiers listed in
 * the order written.
 */
#include "tools/drive/script_line.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

using Kind = ScriptCommand::Kind;

// Blank and comment lines become nothing, and a trailing carriage return is dropped. Two integers
// after click make clickAt (negatives allowed), but "12 x" stays a named click. After "type" only
// one space is consumed, so the text keeps its leading space.
TEST(ScriptLine, ReadsEachKindOfLine) {
  struct Row {
    const char* line;
    Kind kind;
    const char* text;
    int x, y;
  } const rows[] = {
      {"", Kind::nothing, "", 0, 0},
      {"   # a comment", Kind::nothing, "", 0, 0},
      {"click 单选框2", Kind::click, "单选框2", 0, 0},
      {"click OK\r", Kind::click, "OK", 0, 0},
      {"click 120 -7", Kind::clickAt, "", 120, -7},
      {"click 12 x", Kind::click, "12 x", 0, 0},
      {"type  1 2", Kind::type, " 1 2", 0, 0},
      {"paste abc", Kind::paste, "abc", 0, 0},
      {"dump", Kind::dump, "", 0, 0},
      {"switch-away", Kind::switchAway, "", 0, 0},
      {"switch-back", Kind::switchBack, "", 0, 0},
      {"shot /tmp/a.png", Kind::shot, "/tmp/a.png", 0, 0},
  };
  // Each row gets a fresh command and error string, so no field carries over from the previous
  // row.
  for (const Row& row : rows) {
    ScriptCommand command;
    std::string error;
    ASSERT_TRUE(parseScriptLine(row.line, command, error)) << row.line << ": " << error;
    EXPECT_EQ(command.kind, row.kind) << row.line;
    EXPECT_EQ(command.text, row.text) << row.line;
    EXPECT_EQ(command.x, row.x) << row.line;
    EXPECT_EQ(command.y, row.y) << row.line;
  }
}

// A control byte is shown escaped as \x01 in the message. A lone lead byte such as 0xC3 fails the
// UTF-8 check before the click target is looked up.
TEST(ScriptLine, RefusesWhatIsNoCommand) {
  struct Row {
    const char* line;
    const char* error;
  } const rows[] = {
      {"fly", "unknown command 'fly'"},
      {"click", "'click' needs an argument"},
      {"key Ctrl+Ctrl+A", "unknown key 'Ctrl+Ctrl+A'"},
      {"key F13", "unknown key 'F13'"},
      {"key Shift+", "unknown key 'Shift+'"},
      {"dump extra", "'dump' takes no argument"},
      {"switch-away now", "'switch-away' takes no argument"},
      {"fly\x01", "unknown command 'fly\\x01'"},
      {"click \xC3", "the line is not UTF-8 text"},
  };
  for (const Row& row : rows) {
    ScriptCommand command;
    std::string error;
    EXPECT_FALSE(parseScriptLine(row.line, command, error)) << row.line;
    EXPECT_EQ(error, row.error) << row.line;
  }
}

TEST(ScriptLine, RefusesALineWithANulByte) {
  ScriptCommand command;
  std::string error;
  // An explicit length of 8 makes the NUL and the "2" after it reach the parser; a plain C string
  // would end at the NUL.
  EXPECT_FALSE(parseScriptLine(std::string_view("type 1\0"
                                                "2",
                                                8),
                               command, error));
  EXPECT_EQ(error, "the line holds a NUL byte");
}

// Names are matched regardless of case ("ctrl+shift+ESC", "BackSpace"), and a letter maps to its
// uppercase virtual key, as with "v" becoming 'V'.
TEST(KeyChord, NamesBecomeVirtualKeysWithModifiersInOrder) {
  struct Row {
    const char* text;
    std::vector<unsigned char> modifiers;
    unsigned char key;
  } const rows[] = {
      {"Tab", {}, VK_TAB},
      {"Shift+Tab", {VK_SHIFT}, VK_TAB},
      {"Alt+F4", {VK_MENU}, VK_F4},
      {"Ctrl+v", {VK_CONTROL}, 'V'},
      {"Shift+End", {VK_SHIFT}, VK_END},
      {"7", {}, '7'},
      {"Esc", {}, VK_ESCAPE},
      {"Ctrl+Shift+Esc", {VK_CONTROL, VK_SHIFT}, VK_ESCAPE},
      {"BackSpace", {}, VK_BACK},
      {"ctrl+shift+ESC", {VK_CONTROL, VK_SHIFT}, VK_ESCAPE},
  };
  for (const Row& row : rows) {
    const auto chord = parseKeyChord(row.text);
    ASSERT_TRUE(chord.has_value()) << row.text;
    EXPECT_EQ(chord->modifiers, row.modifiers) << row.text;
    EXPECT_EQ(chord->key, row.key) << row.text;
  }
}

}  // namespace
