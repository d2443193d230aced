// The window system's side of the input seam (input.h): mouse and keyboard input from the host,
// queued until it is taken and then turned into the messages of the window that takes it; the
// key state that GetKeyState reports; and TranslateMessage, which makes characters of key
// presses.
#include "platform/hosts/input.h"

#include <array>
#include <utility>

#include "platform/windows/focus.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// The keys as the host holds them now.
std::array<bool, 256>& keysDown() {
  static std::array<bool, 256> down{};
  return down;
}

// The keys as the messages retrieved so far tell them: what GetKeyState and TranslateMessage see.
std::array<bool, 256>& keysDownForThread() {
  static std::array<bool, 256> down{};
  return down;
}

bool containsPoint(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

Window* topLevelAt(POINT screen) {
  for (Window* window : desktop().children) {
    if ((window->style & WS_VISIBLE) && containsPoint(windowRectOnScreen(*window), screen)) {
      return window;
    }
  }
  return nullptr;
}

// The deepest descendant that takes the mouse at a point, topmost first, with its hit-test
// code; null when the point falls through to the window itself. Disabled and hidden children
// are passed over, and one that answers HTTRANSPARENT (a group box) lets the point through to
// what lies below it.
Window* descendantAt(Window& window, POINT screen, LRESULT& hitTest) {
  for (Window* child : window.children) {
    const bool usable = (child->style & WS_VISIBLE) && !(child->style & WS_DISABLED);
    if (!usable || !containsPoint(windowRectOnScreen(*child), screen)) continue;
    if (Window* inner = descendantAt(*child, screen, hitTest)) return inner;
    hitTest = SendMessageA(child->handle, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
    if (hitTest != HTTRANSPARENT) return child;
  }
  return nullptr;
}

LPARAM clientPoint(HWND window, POINT screen) {
  ScreenToClient(window, &screen);
  return MAKELPARAM(screen.x, screen.y);
}

// A press on an inactive top-level window activates it before the button message arrives.
void activateOnPress(POINT screen) {
  Window* top = topLevelAt(screen);
  if (top != nullptr && !(top->style & WS_DISABLED) && GetActiveWindow() != top->handle) {
    activateWindow(top->handle, WA_CLICKACTIVE);
  }
}

// The queue has filled in the time and the pointer's place; the rest is decided now.
void address(MSG& msg, HWND target, UINT message, WPARAM wParam, LPARAM lParam) {
  msg.hwnd = target;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
}

bool mouseButtonMessage(const HostInput& input, bool taking, MSG& msg) {
  const UINT clientMessage = input.pressed ? WM_LBUTTONDOWN : WM_LBUTTONUP;
  const WPARAM buttons = input.pressed ? MK_LBUTTON : 0;
  if (const HWND capture = GetCapture()) {
    address(msg, capture, clientMessage, buttons, clientPoint(capture, input.screen));
    return true;
  }
  if (taking && input.pressed) activateOnPress(input.screen);
  LRESULT hit = HTNOWHERE;
  const HWND target = windowUnderPoint(input.screen, hit);
  if (target == nullptr) return false;
  if (hit == HTCLIENT) {
    address(msg, target, clientMessage, buttons, clientPoint(target, input.screen));
  } else {
    address(msg, target, input.pressed ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP, WPARAM(hit),
            MAKELPARAM(input.screen.x, input.screen.y));
  }
  return true;
}

bool mouseMoveMessage(const HostInput& input, MSG& msg) {
  HWND target = GetCapture();
  if (target == nullptr) {
    LRESULT hit = HTNOWHERE;
    target = windowUnderPoint(input.screen, hit);
    if (target == nullptr || hit != HTCLIENT) return false;
  }
  address(msg, target, WM_MOUSEMOVE, input.wParam, clientPoint(target, input.screen));
  return true;
}

bool altHeld() {
  return keysDown()[VK_MENU];
}

LPARAM keyFlags(bool up, bool wasDown) {
  DWORD flags = 1;
  if (altHeld()) flags |= DWORD(KF_ALTDOWN) << 16;
  if (wasDown) flags |= DWORD(KF_REPEAT) << 16;
  if (up) flags |= DWORD(KF_UP) << 16;
  return LPARAM(flags);
}

HWND keyboardTarget() {
  const HWND focus = GetFocus();
  return focus != nullptr ? focus : GetActiveWindow();
}

// The characters of the keys that make one, on the US keyboard layout: without and with Shift.
struct KeyCharacters {
  UINT virtualKey;
  char plain;
  char shifted;
};

constexpr KeyCharacters kKeyCharacters[] = {
    {'0', '0', ')'},          {'1', '1', '!'},           {'2', '2', '@'},
    {'3', '3', '#'},          {'4', '4', '$'},           {'5', '5', '%'},
    {'6', '6', '^'},          {'7', '7', '&'},           {'8', '8', '*'},
    {'9', '9', '('},          {VK_SPACE, ' ', ' '},      {VK_BACK, '\b', '\b'},
    {VK_RETURN, '\r', '\r'},  {VK_ESCAPE, 0x1B, 0x1B},   {VK_TAB, '\t', '\t'},
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},     {VK_MULTIPLY, '*', '*'},
    {VK_ADD, '+', '+'},       {VK_SUBTRACT, '-', '-'},   {VK_DECIMAL, '.', '.'},
    {VK_DIVIDE, '/', '/'},
};

// The character a key makes with the current Shift and Ctrl state, or 0 for none. With Ctrl,
// only the letters make characters: the control codes 1 to 26.
char characterOf(UINT virtualKey) {
  const bool shift = keysDownForThread()[VK_SHIFT];
  const bool control = keysDownForThread()[VK_CONTROL];
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    if (control) return char(virtualKey - 'A' + 1);
    return char(shift ? virtualKey : virtualKey - 'A' + 'a');
  }
  if (control) return 0;
  if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD9) {
    return char('0' + virtualKey - VK_NUMPAD0);
  }
  for (const KeyCharacters& key : kKeyCharacters) {
    if (key.virtualKey == virtualKey) return shift ? key.shifted : key.plain;
  }
  return 0;
}

}  // namespace

HWND windowUnderPoint(POINT screen, LRESULT& hitTest) {
  Window* top = topLevelAt(screen);
  if (top == nullptr || (top->style & WS_DISABLED)) return nullptr;
  hitTest = SendMessageA(top->handle, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
  if (hitTest != HTCLIENT) return top->handle;
  if (Window* target = descendantAt(*top, screen, hitTest)) return target->handle;
  hitTest = HTCLIENT;
  return top->handle;
}

bool messageForInput(const HostInput& input, bool taking, MSG& msg) {
  switch (input.kind) {
    case HostInput::Kind::mouseButton:
      return mouseButtonMessage(input, taking, msg);
    case HostInput::Kind::mouseMove:
      return mouseMoveMessage(input, msg);
    case HostInput::Kind::keyboard:
      break;
  }
  const HWND target = keyboardTarget();
  if (target == nullptr) return false;
  address(msg, target, input.message, input.wParam, input.lParam);
  return true;
}

void pressMouseButton(POINT screen) {
  keysDown()[VK_LBUTTON] = true;
  queueHostInput({.kind = HostInput::Kind::mouseButton, .screen = screen, .pressed = true});
}

void releaseMouseButton(POINT screen) {
  keysDown()[VK_LBUTTON] = false;
  queueHostInput({.kind = HostInput::Kind::mouseButton, .screen = screen, .pressed = false});
}

void moveMouse(POINT screen) {
  const WPARAM buttons = keysDown()[VK_LBUTTON] ? MK_LBUTTON : 0;
  queueHostInput({.kind = HostInput::Kind::mouseMove, .wParam = buttons, .screen = screen});
}

// With Alt held, keys come as system keys, as does Alt itself.
void pressKey(BYTE virtualKey) {
  const bool wasDown = keysDown()[virtualKey];
  keysDown()[virtualKey] = true;
  queueHostInput({.message = UINT(altHeld() ? WM_SYSKEYDOWN : WM_KEYDOWN),
                  .wParam = virtualKey,
                  .lParam = keyFlags(false, wasDown)});
}

void releaseKey(BYTE virtualKey) {
  const UINT message = altHeld() ? WM_SYSKEYUP : WM_KEYUP;
  const LPARAM flags = keyFlags(true, true);
  keysDown()[virtualKey] = false;
  queueHostInput({.message = message, .wParam = virtualKey, .lParam = flags});
}

void typeByte(char byte) {
  queueHostInput(
      {.message = WM_CHAR, .wParam = WPARAM(static_cast<unsigned char>(byte)), .lParam = 1});
}

HWND& activeBeforeSwitch() {
  static HWND window = nullptr;
  return window;
}

// The program's active window is deactivated, then loses the focus, as when the user turns to
// another program.
void switchToOtherProgram() {
  if (GetActiveWindow() == nullptr) return;
  activeBeforeSwitch() = GetActiveWindow();
  activateWindow(nullptr, WA_INACTIVE);
  SetFocus(nullptr);
}

void switchBack() {
  const HWND window = std::exchange(activeBeforeSwitch(), nullptr);
  if (window != nullptr && IsWindow(window)) activateWindow(window, WA_ACTIVE);
}

// The left mouse button counts as a key too, as GetKeyState(VK_LBUTTON) reports it.
void noteRetrievedMessage(const MSG& msg) {
  const bool down = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  const bool up = msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP;
  if ((down || up) && msg.wParam < 256) keysDownForThread()[msg.wParam] = down;
  if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN) {
    keysDownForThread()[VK_LBUTTON] = true;
  }
  if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
    keysDownForThread()[VK_LBUTTON] = false;
  }
}

}  // namespace platform

SHORT WINAPI GetKeyState(int nVirtKey) {
  if (nVirtKey < 0 || nVirtKey > 255) return 0;
  return platform::keysDownForThread()[nVirtKey] ? SHORT(0x8000) : SHORT(0);
}

// Every key message counts as translated, whether it made a character or not.
BOOL WINAPI TranslateMessage(const MSG* lpMsg) {
  if (lpMsg == nullptr) return FALSE;
  const UINT message = lpMsg->message;
  if (message == WM_KEYUP || message == WM_SYSKEYUP) return TRUE;
  if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return FALSE;
  const char character = platform::characterOf(UINT(lpMsg->wParam));
  if (character != 0) {
    PostMessageA(lpMsg->hwnd, message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR,
                 WPARAM(static_cast<unsigned char>(character)), lpMsg->lParam);
  }
  return TRUE;
}
