#include "platform/hosts/browser/page_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct KeyCase {
  platform::PageKey key;
  BYTE virtualKey;   // 0: the key types a character instead.
  std::string text;  // What it types, UTF-8.
};

void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << c.key.key << "/" << c.key.code << (c.key.control ? "+Ctrl" : "")
       << (c.key.alt ? "+Alt" : "");
}

class PageKeys : public ::testing::TestWithParam<KeyCase> {};

// Every key reaches the program on exactly one path: as a key, or as the character it types.
TEST_P(PageKeys, GoOnOnePath) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(platform::virtualKeyOfPageKey(c.key), c.virtualKey);
  EXPECT_EQ(std::string(platform::typedText(c.key)), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeys,
    ::testing::Values(
        // Keys that make no character of their own, and Space, go as keys.
        KeyCase{{"Tab", "Tab"}, VK_TAB, ""}, KeyCase{{"Escape", "Escape"}, VK_ESCAPE, ""},
        KeyCase{{"ArrowLeft", "ArrowLeft"}, VK_LEFT, ""},
        KeyCase{{"Backspace", "Backspace"}, VK_BACK, ""},
        KeyCase{{"Enter", "NumpadEnter"}, VK_RETURN, ""}, KeyCase{{" ", "Space"}, VK_SPACE, ""},
        KeyCase{{"Control", "ControlLeft"}, VK_CONTROL, ""},
        KeyCase{{"F12", "F12"}, BYTE(VK_F1 + 11), ""}, KeyCase{{"F13", "F13"}, 0, ""},
        // Characters go as text, as the layout made them, the keypad's digits too.
        KeyCase{{"5", "Digit5"}, 0, "5"}, KeyCase{{"%", "Digit5"}, 0, "%"},
        KeyCase{{"7", "Numpad7"}, 0, "7"}, KeyCase{{"-", "Minus"}, 0, "-"},
        KeyCase{{"\xEF\xBC\x95", "Digit5"}, 0, "\xEF\xBC\x95"},  // A full-width 5.
        // With Ctrl or Alt, a key goes by its place, whatever the layout prints on it.
        KeyCase{{"v", "KeyV", true}, 'V', ""}, KeyCase{{"\xD0\xBC", "KeyV", true}, 'V', ""},
        KeyCase{{"1", "Digit1", false, true}, '1', ""},
        KeyCase{{"-", "Minus", true}, VK_OEM_MINUS, ""},
        // Named keys the program has no use for go nowhere.
        KeyCase{{"Shift", "ShiftLeft"}, VK_SHIFT, ""}, KeyCase{{"Unidentified", ""}, 0, ""},
        KeyCase{{"Process", "KeyA"}, 0, ""}, KeyCase{{"Dead", "Quote"}, 0, ""}));

}  // namespace
