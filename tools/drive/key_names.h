#pragma once

#include <optional>
#include <string_view>
#include <vector>

// A key with the modifiers held while it is pressed, in the order they go down.
struct KeyChord {
  std::vector<unsigned char> modifiers;  // Virtual-key codes of Ctrl, Shift and Alt.
  unsigned char key = 0;                 // Virtual-key code.
};

// Reads a chord such as "Tab", "Shift+Tab", "Alt+F4", "Ctrl+V", "7" or "a", in any case;
// nothing for a name that is not a key or a modifier given twice.
std::optional<KeyChord> parseKeyChord(std::string_view text);
