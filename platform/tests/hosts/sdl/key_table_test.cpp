// SDL keys as Windows virtual-key codes.
#include <gtest/gtest.h>

#include "platform/hosts/sdl/key_table.h"

namespace {

// Fills the fields virtualKeyOf reads: the layout's key in sym, the physical place in scancode,
// and the held modifiers; everything else is zeroed.
SDL_Keysym keysym(SDL_Keycode key, SDL_Scancode place, Uint16 modifiers = KMOD_NONE) {
  SDL_Keysym keysym{};
  keysym.sym = key;
  keysym.scancode = place;
  keysym.mod = modifiers;
  return keysym;
}

// Keys that type nothing map by their SDL key, and keypad keys with Num Lock off map to their
// navigation keys, keypad 3 to VK_NEXT. Keys that type a character give 0 unless Ctrl or Alt is
// held; then the scancode decides, so Ctrl with & on the 1 key gives '1' and Ctrl with a Cyrillic
// letter on the C key gives 'C'. Ctrl with keypad 3 gives VK_NUMPAD0 + 3 even with Num Lock on.
TEST(KeyTable, KeysBecomeTheirVirtualKeys) {
  struct Row {
    const char* name;
    SDL_Keysym key;
    BYTE expected;
  };
  const Row rows[] = {
      {"Tab", keysym(SDLK_TAB, SDL_SCANCODE_TAB), VK_TAB},
      {"Escape", keysym(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), VK_ESCAPE},
      {"Space", keysym(SDLK_SPACE, SDL_SCANCODE_SPACE), VK_SPACE},
      {"right Shift", keysym(SDLK_RSHIFT, SDL_SCANCODE_RSHIFT), VK_SHIFT},
      {"right Alt", keysym(SDLK_RALT, SDL_SCANCODE_RALT), VK_MENU},
      {"F4", keysym(SDLK_F4, SDL_SCANCODE_F4), VK_F4},
      {"keypad Enter", keysym(SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), VK_RETURN},
      {"keypad 3, Num Lock off", keysym(SDLK_KP_3, SDL_SCANCODE_KP_3), VK_NEXT},
      {"keypad period, Num Lock off", keysym(SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD), VK_DELETE},
      // Characters come as text, not as keys.
      {"a", keysym(SDLK_a, SDL_SCANCODE_A), 0},
      {"7", keysym(SDLK_7, SDL_SCANCODE_7), 0},
      {"minus", keysym(SDLK_MINUS, SDL_SCANCODE_MINUS), 0},
      {"keypad 3, Num Lock on", keysym(SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NUM), 0},
      // With Ctrl or Alt they are keys, for shortcuts.
      {"Ctrl+a", keysym(SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL), 'A'},
      {"Ctrl+v", keysym(SDLK_v, SDL_SCANCODE_V, KMOD_RCTRL), 'V'},
      {"Alt+minus", keysym(SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_LALT), VK_OEM_MINUS},
      {"Ctrl+keypad 3", keysym(SDLK_KP_3, SDL_SCANCODE_KP_3, KMOD_NUM | KMOD_LCTRL),
       VK_NUMPAD0 + 3},
      // A French layout prints "&" on the 1 key, a Russian one a Cyrillic letter on the C key.
      {"Ctrl+French 1 key", keysym('&', SDL_SCANCODE_1, KMOD_LCTRL), '1'},
      {"Ctrl+Cyrillic es", keysym(0x0441, SDL_SCANCODE_C, KMOD_LCTRL), 'C'},
      {"Caps Lock", keysym(SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK), 0},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(platform::virtualKeyOf(row.key), row.expected) << row.name;
  }
}

// Text counts as typed unless it is a space, which goes as VK_SPACE, or Alt is held, when the key
// goes as a shortcut; Shift and non-ASCII text do not stop it.
TEST(KeyTable, TextIsTypedExceptWhatTheKeysMake) {
  EXPECT_TRUE(platform::isTypedText("5", KMOD_NONE));
  EXPECT_TRUE(platform::isTypedText("-", KMOD_SHIFT));
  EXPECT_TRUE(platform::isTypedText(reinterpret_cast<const char*>(u8"中"), KMOD_NONE));
  EXPECT_FALSE(platform::isTypedText(" ", KMOD_NONE));
  EXPECT_FALSE(platform::isTypedText("x", KMOD_LALT));
}

}  // namespace
