#pragma once

#include <SDL.h>

#include <windows.h>

namespace platform {

// Keys and characters reach the program on two paths that never overlap. The keys that make no
// character (Tab, arrows, Esc, Enter, Backspace, Delete, Space, F-keys, modifiers, the keypad
// without Num Lock) and every key pressed with Ctrl or Alt become key messages, and
// TranslateMessage makes the control characters and Space of them. The characters a key makes
// otherwise come from SDL's text input, where the desktop's keyboard layout and input method
// have already chosen them, and are typed as WM_CHAR bytes in GBK.

// The Windows virtual-key code for an SDL key, or 0 for a key whose character comes as text.
// With Ctrl or Alt a letter, digit or punctuation key gives its code by the character the
// layout prints on it, else by its place on a US keyboard, as shortcuts work on every layout.
BYTE virtualKeyOf(const SDL_Keysym& key);

// False for text that the key path makes already: Space, and anything typed while Alt is held,
// which Windows delivers as a system character only.
bool isTypedText(const char* utf8Text, Uint16 modifiers);

}  // namespace platform
