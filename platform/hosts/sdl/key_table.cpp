/*
 * Turns an SDL key into a Windows virtual-key code by searching small fixed tables in order. Named
 * keys and F1–F12 always give a code, and the keypad's move keys do when Num Lock is off. Letters,
 * digits and punctuation give one only while a shortcut modifier is held, else 0 so that their
 * character arrives as text. isTypedText then drops the text events that the key path already
 * covers.
 */
#include "platform/hosts/sdl/key_table.h"

#include <string_view>

namespace platform {
namespace {

struct KeyRow {
  SDL_Keycode key;
  BYTE virtualKey;
};

// Left and right Shift, Ctrl and Alt each map to the one generic code, and keypad Enter maps to
// VK_RETURN.
constexpr KeyRow kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},     {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},  {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
};

// The keypad with Num Lock on, and with it off, where its keys move the caret.
constexpr KeyRow kKeypadDigits[] = {
    {SDLK_KP_0, VK_NUMPAD0},     {SDLK_KP_1, VK_NUMPAD0 + 1},  {SDLK_KP_2, VK_NUMPAD0 + 2},
    {SDLK_KP_3, VK_NUMPAD0 + 3}, {SDLK_KP_4, VK_NUMPAD0 + 4},  {SDLK_KP_5, VK_NUMPAD0 + 5},
    {SDLK_KP_6, VK_NUMPAD0 + 6}, {SDLK_KP_7, VK_NUMPAD0 + 7},  {SDLK_KP_8, VK_NUMPAD0 + 8},
    {SDLK_KP_9, VK_NUMPAD9},     {SDLK_KP_PERIOD, VK_DECIMAL}, {SDLK_KP_MULTIPLY, VK_MULTIPLY},
    {SDLK_KP_PLUS, VK_ADD},      {SDLK_KP_MINUS, VK_SUBTRACT}, {SDLK_KP_DIVIDE, VK_DIVIDE},
};

// Keypad 5 has no row here, so with Num Lock off it gives no move. With Ctrl held it still gives
// VK_NUMPAD0 + 5 through kKeypadDigits.
constexpr KeyRow kKeypadMoves[] = {
    {SDLK_KP_0, VK_INSERT}, {SDLK_KP_1, VK_END},         {SDLK_KP_2, VK_DOWN}, {SDLK_KP_3, VK_NEXT},
    {SDLK_KP_4, VK_LEFT},   {SDLK_KP_6, VK_RIGHT},       {SDLK_KP_7, VK_HOME}, {SDLK_KP_8, VK_UP},
    {SDLK_KP_9, VK_PRIOR},  {SDLK_KP_PERIOD, VK_DELETE},
};

// SDL's keycode for a printable key is its character, so the rows are keyed by ASCII.
constexpr KeyRow kPunctuation[] = {
    {';', VK_OEM_1},      {'=', VK_OEM_PLUS}, {',', VK_OEM_COMMA}, {'-', VK_OEM_MINUS},
    {'.', VK_OEM_PERIOD}, {'/', VK_OEM_2},    {'`', VK_OEM_3},     {'[', VK_OEM_4},
    {'\\', VK_OEM_5},     {']', VK_OEM_6},    {'\'', VK_OEM_7},
};

template <std::size_t N>
BYTE lookUp(const KeyRow (&rows)[N], SDL_Keycode key) {
  for (const KeyRow& row : rows) {
    if (row.key == key) return row.virtualKey;
  }
  // 0 means not found; no row maps to 0, so callers test the result directly.
  return 0;
}

BYTE characterKey(SDL_Keycode key) {
  // Windows letter codes are the capital letters, so 'q' becomes 'Q'. Digit codes equal their
  // ASCII digits.
  if (key >= 'a' && key <= 'z') return BYTE(key - 'a' + 'A');
  if (key >= '0' && key <= '9') return BYTE(key);
  if (const BYTE keypad = lookUp(kKeypadDigits, key)) return keypad;
  return lookUp(kPunctuation, key);
}

// The letter or digit printed on a US keyboard at the key's place.
BYTE keyAtPlace(SDL_Scancode place) {
  if (place >= SDL_SCANCODE_A && place <= SDL_SCANCODE_Z) {
    return BYTE('A' + (place - SDL_SCANCODE_A));
  }
  if (place >= SDL_SCANCODE_1 && place <= SDL_SCANCODE_9) {
    return BYTE('1' + (place - SDL_SCANCODE_1));
  }
  // SDL numbers the scancodes 1 to 9 and then 0, so 0 is handled alone.
  return place == SDL_SCANCODE_0 ? BYTE('0') : BYTE(0);
}

bool shortcutHeld(Uint16 modifiers) {
  // Either Ctrl counts, but of the Alt keys only the left one.
  return (modifiers & (KMOD_CTRL | KMOD_LALT)) != 0;
}

}  // namespace

BYTE virtualKeyOf(const SDL_Keysym& key) {
  // Named keys come first, so Ctrl+Tab still gives VK_TAB rather than a character code.
  if (const BYTE named = lookUp(kNamedKeys, key.sym)) return named;
  // Both SDL's F1–F12 and Windows' VK_F1–VK_F12 run in order, so an offset maps them.
  if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return BYTE(VK_F1 + (key.sym - SDLK_F1));
  if ((key.mod & KMOD_NUM) == 0) {
    if (const BYTE move = lookUp(kKeypadMoves, key.sym)) return move;
  }
  if (!shortcutHeld(key.mod)) return 0;
  if (const BYTE character = characterKey(key.sym)) return character;
  // On a layout whose key prints a letter outside the tables, such as a Cyrillic one, Ctrl with
  // the key at the place of C gives 'C' from its scancode.
  return keyAtPlace(key.scancode);
}

bool isTypedText(const char* utf8Text, Uint16 modifiers) {
  if (modifiers & KMOD_LALT) return false;
  // Only a lone space is dropped, since VK_SPACE brings it; text containing spaces among other
  // characters passes.
  return std::string_view(utf8Text) != " ";
}

}  // namespace platform
