#pragma once

#include <string_view>

#include <windows.h>

namespace platform {

// A key of the page's keyboard events, as KeyboardEvent names it: `key` (what it means: "Tab",
// "ArrowLeft", "a") and `code` (where it sits: "KeyA", "Digit1", "Numpad4").
struct PageKey {
  std::string_view key;
  std::string_view code;
  bool control = false;
  bool alt = false;
};

// As on the desktop, keys and characters reach the program on two paths that never overlap. The
// keys that make no character (Tab, arrows, Esc, Enter, Backspace, Delete, Space, F-keys,
// modifiers) and every key pressed with Ctrl or Alt become key messages, and TranslateMessage
// makes the control characters and Space of them; such a key's Windows virtual-key code comes
// back here. Any other key gives 0: the character it makes is typed as text (see typedText).
BYTE virtualKeyOfPageKey(const PageKey& key);

// The character that a key without Ctrl or Alt types, as UTF-8: the key's name when it is a
// single character other than Space. Empty for a named key ("Shift", "Unidentified", ...).
std::string_view typedText(const PageKey& key);

}  // namespace platform
