/*
 * Turns a script's key names such as "Shift+Tab" into virtual-key codes. parseKeyChord peels off
 * each modifier name before a '+' using the modifier table, then reads what remains as a letter,
 * digit or named key, all compared without regard to case.
 */
#include "tools/drive/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <windows.h>

namespace {

struct NamedKey {
  std::string_view name;
  unsigned char code;
};

constexpr std::array kNamedKeys{
    NamedKey{"Tab", VK_TAB},      NamedKey{"Left", VK_LEFT},      NamedKey{"Right", VK_RIGHT},
    NamedKey{"Up", VK_UP},        NamedKey{"Down", VK_DOWN},      NamedKey{"Home", VK_HOME},
    NamedKey{"End", VK_END},      NamedKey{"Backspace", VK_BACK}, NamedKey{"Delete", VK_DELETE},
    NamedKey{"Enter", VK_RETURN}, NamedKey{"Space", VK_SPACE},    NamedKey{"Esc", VK_ESCAPE},
    NamedKey{"F1", VK_F1},        NamedKey{"F4", VK_F4},
};

constexpr std::array kModifierKeys{
    NamedKey{"Ctrl", VK_CONTROL},
    NamedKey{"Shift", VK_SHIFT},
    NamedKey{"Alt", VK_MENU},
};

bool sameIgnoringCase(std::string_view left, std::string_view right) {
  // ranges::equal is false for views of different length, so looking up "F10" matches no entry,
  // not even "F1".
  return std::ranges::equal(left, right, [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// Key names are read without regard to case, as "BackSpace", "backspace" and "ESC" are meant.
template <std::size_t N>
std::optional<unsigned char> lookUp(const std::array<NamedKey, N>& table, std::string_view name) {
  for (const NamedKey& entry : table) {
    if (sameIgnoringCase(entry.name, name)) return entry.code;
  }
  return std::nullopt;
}

// Letters and digits are their own virtual-key codes, letters in upper case.
std::optional<unsigned char> keyCode(std::string_view name) {
  // For "a" this returns 'A'; digits keep their own character.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    return static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
  }
  return lookUp(kNamedKeys, name);
}

}  // namespace

std::optional<KeyChord> parseKeyChord(std::string_view text) {
  KeyChord chord;
  for (;;) {
    const std::size_t plus = text.find('+');
    // A '+' at the very end leaves the whole text to keyCode, so "Ctrl+" and "+" fail there rather
    // than here.
    if (plus == std::string_view::npos || plus + 1 >= text.size()) break;
    const auto modifier = lookUp(kModifierKeys, text.substr(0, plus));
    // Anything before a '+' must be a modifier not yet seen: "Ctrl+Ctrl+V" and "Tab+V" give
    // nothing, while "Shift+Tab" gives modifiers {VK_SHIFT} and key VK_TAB.
    if (!modifier || std::ranges::count(chord.modifiers, *modifier) > 0) return std::nullopt;
    chord.modifiers.push_back(*modifier);
    text.remove_prefix(plus + 1);
  }
  const auto key = keyCode(text);
  if (!key) return std::nullopt;
  chord.key = *key;
  return chord;
}
