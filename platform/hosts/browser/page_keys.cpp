#include "platform/hosts/browser/page_keys.h"

namespace platform {
namespace {

struct NamedKey {
  std::string_view key;
  BYTE virtualKey;
};

constexpr NamedKey kNamedKeys[] = {
    {"Backspace", VK_BACK},   {"Tab", VK_TAB},        {"Enter", VK_RETURN},
    {"Escape", VK_ESCAPE},    {"Esc", VK_ESCAPE},     {" ", VK_SPACE},
    {"PageUp", VK_PRIOR},     {"PageDown", VK_NEXT},  {"End", VK_END},
    {"Home", VK_HOME},        {"ArrowLeft", VK_LEFT}, {"ArrowUp", VK_UP},
    {"ArrowRight", VK_RIGHT}, {"ArrowDown", VK_DOWN}, {"Insert", VK_INSERT},
    {"Delete", VK_DELETE},    {"Shift", VK_SHIFT},    {"Control", VK_CONTROL},
    {"Alt", VK_MENU},
};

// The punctuation keys by their place on a US keyboard, for shortcuts.
struct PlacedKey {
  std::string_view code;
  BYTE virtualKey;
};

constexpr PlacedKey kPunctuation[] = {
    {"Semicolon", VK_OEM_1},    {"Equal", VK_OEM_PLUS},    {"Comma", VK_OEM_COMMA},
    {"Minus", VK_OEM_MINUS},    {"Period", VK_OEM_PERIOD}, {"Slash", VK_OEM_2},
    {"Backquote", VK_OEM_3},    {"BracketLeft", VK_OEM_4}, {"Backslash", VK_OEM_5},
    {"BracketRight", VK_OEM_6}, {"Quote", VK_OEM_7},
};

// F1 to F12: "F" and a number.
BYTE functionKey(std::string_view key) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
  int number = 0;
  for (const char digit : key.substr(1)) {
    if (digit < '0' || digit > '9') return 0;
    number = number * 10 + (digit - '0');
  }
  return number >= 1 && number <= 12 ? BYTE(VK_F1 + number - 1) : BYTE(0);
}

// With Ctrl or Alt, a letter or digit key is known by its place, as shortcuts work on every
// layout: "KeyV" is V, "Digit1" and "Numpad1" are the digit.
BYTE keyAtPlace(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') {
    return BYTE(code[3]);
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    return BYTE(code[5]);
  }
  if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9') {
    return BYTE(VK_NUMPAD0 + (code[6] - '0'));
  }
  for (const PlacedKey& row : kPunctuation) {
    if (row.code == code) return row.virtualKey;
  }
  return 0;
}

}  // namespace

BYTE virtualKeyOfPageKey(const PageKey& key) {
  for (const NamedKey& row : kNamedKeys) {
    if (row.key == key.key) return row.virtualKey;
  }
  if (const BYTE function = functionKey(key.key)) return function;
  if (!key.control && !key.alt) return 0;
  return keyAtPlace(key.code);
}

std::string_view typedText(const PageKey& key) {
  if (key.control || key.alt || virtualKeyOfPageKey(key) != 0) return {};
  // One character: up to four bytes of UTF-8, the first not a continuation byte.
  const std::size_t length = key.key.size();
  if (length == 0 || length > 4) return {};
  const auto lead = static_cast<unsigned char>(key.key[0]);
  const std::size_t expected = lead < 0x80    ? 1
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
  return expected == length ? key.key : std::string_view{};
}

}  // namespace platform
