#include "platform/hosts/browser/browser_host.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/hosts/browser/page_keys.h"
#include "platform/hosts/browser/page_picture.h"
#include "platform/hosts/host_text.h"
#include "platform/hosts/input.h"

// The page's side of the host lives in its script (page.js); these calls reach it.
EM_JS(void, showPageWindows,
      (const std::uint8_t* rgba, int width, int height, int left, int top, const char* title), {
        Module.alcohol75.show(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height, left,
                              top, UTF8ToString(title));
      });
EM_ASYNC_JS(void, sleepUntilPageEvent, (), { await Module.alcohol75.sleep(); });
EM_JS(void, wakeProgram, (), { Module.alcohol75.wake(); });
// The screen point under a point of the page (client coordinates), or false off the picture.
EM_JS(int, screenPointOfPage, (double clientX, double clientY, int* x, int* y), {
  const point = Module.alcohol75.screenPoint(clientX, clientY);
  HEAP32[x >> 2] = point.x;
  HEAP32[y >> 2] = point.y;
  return point.inside ? 1 : 0;
});
EM_JS(void, offerKeyboard, (double clientX, double clientY, int offer),
      { Module.alcohol75.offerKeyboard(clientX, clientY, offer != 0); });
EM_JS(void, writePageClipboard, (const char* utf8),
      { Module.alcohol75.writeClipboard(UTF8ToString(utf8)); });

namespace platform {
namespace {

constexpr const char* kCanvas = "#screen";

BrowserHost* theHost = nullptr;

// The keys held down by their place on the keyboard, with the virtual-key code they went down
// as, so that each goes up as that key even when Ctrl was let go in between.
std::unordered_map<std::string, BYTE>& heldKeys() {
  static std::unordered_map<std::string, BYTE> keys;
  return keys;
}

POINT pagePoint(double clientX, double clientY, bool& inside) {
  int x = 0, y = 0;
  inside = screenPointOfPage(clientX, clientY, &x, &y) != 0;
  return {x, y};
}

PageKey pageKeyOf(const EmscriptenKeyboardEvent& event) {
  return {event.key, event.code, event.ctrlKey != 0, event.altKey != 0};
}

// Ctrl+V is left to the page, whose paste event brings the text (see BrowserHost::paste); with
// Cmd on a Mac, every key is the browser's.
bool leftToThePage(const EmscriptenKeyboardEvent& event) {
  if (event.metaKey) return true;
  return event.ctrlKey && std::string_view(event.code) == "KeyV";
}

EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* event, void*) {
  if (leftToThePage(*event)) return EM_FALSE;
  const PageKey key = pageKeyOf(*event);
  if (const BYTE virtualKey = virtualKeyOfPageKey(key)) {
    heldKeys()[event->code] = virtualKey;
    if (virtualKey == VK_CONTROL) theHost->noteControlKey(true);
    pressKey(virtualKey);
    wakeProgram();
    // The function keys keep their meaning in the browser too (reload, developer tools).
    return virtualKey >= VK_F1 && virtualKey < VK_F1 + 12 ? EM_FALSE : EM_TRUE;
  }
  const std::string_view text = typedText(key);
  if (text.empty()) return EM_FALSE;
  for (const char byte : programTextOf(text)) typeByte(byte);
  wakeProgram();
  return EM_TRUE;
}

EM_BOOL onKeyUp(int, const EmscriptenKeyboardEvent* event, void*) {
  const auto held = heldKeys().find(event->code);
  if (held == heldKeys().end()) return EM_FALSE;
  const BYTE virtualKey = held->second;
  heldKeys().erase(held);
  if (virtualKey == VK_CONTROL) theHost->noteControlKey(false);
  releaseKey(virtualKey);
  wakeProgram();
  return EM_TRUE;
}

// Only the left button: the windows here react to no other.
EM_BOOL onMouseDown(int, const EmscriptenMouseEvent* event, void*) {
  if (event->button != 0) return EM_FALSE;
  bool inside = false;
  const POINT screen = pagePoint(event->clientX, event->clientY, inside);
  if (!inside) return EM_FALSE;
  offerKeyboard(0, 0, false);
  moveMouse(screen);
  pressMouseButton(screen);
  wakeProgram();
  return EM_TRUE;
}

// Released and moved anywhere in the page, so that a press that leaves the picture is let go.
EM_BOOL onMouseUp(int, const EmscriptenMouseEvent* event, void*) {
  if (event->button != 0 || (GetKeyState(VK_LBUTTON) & 0x8000) == 0) return EM_FALSE;
  bool inside = false;
  releaseMouseButton(pagePoint(event->clientX, event->clientY, inside));
  wakeProgram();
  return EM_FALSE;
}

EM_BOOL onMouseMove(int, const EmscriptenMouseEvent* event, void*) {
  bool inside = false;
  const POINT screen = pagePoint(event->clientX, event->clientY, inside);
  if (!inside && (GetKeyState(VK_LBUTTON) & 0x8000) == 0) return EM_FALSE;
  moveMouse(screen);
  wakeProgram();
  return EM_FALSE;
}

// An edit box that can take keys: tapping it brings up the device's keyboard.
bool takesTypedText(POINT screen) {
  LRESULT hit = HTNOWHERE;
  const HWND window = windowUnderPoint(screen, hit);
  char className[8] = {};
  if (window == nullptr || hit != HTCLIENT ||
      GetClassNameA(window, className, int(sizeof className)) != 4) {
    return false;
  }
  // Class names are compared without regard to case, as Windows does.
  std::string_view name(className, 4);
  constexpr std::string_view kEdit = "EDIT";
  for (std::size_t i = 0; i < kEdit.size(); ++i) {
    if ((name[i] & ~0x20) != kEdit[i]) return false;
  }
  return true;
}

// One finger is the mouse's left button; the page neither scrolls nor zooms under it, and the
// browser makes no mouse events of the touch.
long& followedTouch() {
  static long identifier = -1;
  return identifier;
}

const EmscriptenTouchPoint* changedTouch(const EmscriptenTouchEvent& event, long identifier) {
  for (int i = 0; i < event.numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event.touches[i];
    if (touch.isChanged && (identifier < 0 || touch.identifier == identifier)) return &touch;
  }
  return nullptr;
}

EM_BOOL onTouchStart(int, const EmscriptenTouchEvent* event, void*) {
  if (followedTouch() >= 0) return EM_TRUE;
  const EmscriptenTouchPoint* touch = changedTouch(*event, -1);
  if (touch == nullptr) return EM_TRUE;
  bool inside = false;
  const POINT screen = pagePoint(touch->clientX, touch->clientY, inside);
  if (!inside) return EM_FALSE;
  followedTouch() = touch->identifier;
  moveMouse(screen);
  pressMouseButton(screen);
  wakeProgram();
  return EM_TRUE;
}

EM_BOOL onTouchMove(int, const EmscriptenTouchEvent* event, void*) {
  const EmscriptenTouchPoint* touch = changedTouch(*event, followedTouch());
  if (followedTouch() < 0 || touch == nullptr) return EM_FALSE;
  bool inside = false;
  moveMouse(pagePoint(touch->clientX, touch->clientY, inside));
  wakeProgram();
  return EM_TRUE;
}

// The keyboard is offered while the finger is still on the glass: browsers show it only for a
// focus given while handling the user's touch.
EM_BOOL onTouchEnd(int, const EmscriptenTouchEvent* event, void*) {
  const EmscriptenTouchPoint* touch = changedTouch(*event, followedTouch());
  if (followedTouch() < 0 || touch == nullptr) return EM_FALSE;
  followedTouch() = -1;
  bool inside = false;
  const POINT screen = pagePoint(touch->clientX, touch->clientY, inside);
  releaseMouseButton(screen);
  offerKeyboard(touch->clientX, touch->clientY, inside && takesTypedText(screen));
  wakeProgram();
  return EM_TRUE;
}

// The page losing the focus is the user turning to another program.
EM_BOOL onBlur(int, const EmscriptenFocusEvent*, void*) {
  switchToOtherProgram();
  wakeProgram();
  return EM_FALSE;
}

EM_BOOL onFocus(int, const EmscriptenFocusEvent*, void*) {
  switchBack();
  wakeProgram();
  return EM_FALSE;
}

void listenToThePage() {
  const char* page = EMSCRIPTEN_EVENT_TARGET_WINDOW;
  emscripten_set_keydown_callback(page, nullptr, EM_FALSE, onKeyDown);
  emscripten_set_keyup_callback(page, nullptr, EM_FALSE, onKeyUp);
  emscripten_set_mousedown_callback(kCanvas, nullptr, EM_FALSE, onMouseDown);
  emscripten_set_mouseup_callback(page, nullptr, EM_FALSE, onMouseUp);
  emscripten_set_mousemove_callback(page, nullptr, EM_FALSE, onMouseMove);
  emscripten_set_touchstart_callback(kCanvas, nullptr, EM_FALSE, onTouchStart);
  emscripten_set_touchmove_callback(kCanvas, nullptr, EM_FALSE, onTouchMove);
  emscripten_set_touchend_callback(kCanvas, nullptr, EM_FALSE, onTouchEnd);
  emscripten_set_touchcancel_callback(kCanvas, nullptr, EM_FALSE, onTouchEnd);
  emscripten_set_blur_callback(page, nullptr, EM_FALSE, onBlur);
  emscripten_set_focus_callback(page, nullptr, EM_FALSE, onFocus);
}

// The title of the window under all others, the main window, names the page.
std::string pageTitle() {
  HWND bottom = nullptr;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowVisible(window)) bottom = window;
  }
  if (bottom == nullptr) return {};
  char title[256] = {};
  GetWindowTextA(bottom, title, int(sizeof title));
  return desktopTextOf(title);
}

}  // namespace

BrowserHost::BrowserHost() = default;

bool BrowserHost::waitForInput() {
  if (changed_) {
    changed_ = false;
    const PagePicture picture = composePagePicture();
    showPageWindows(picture.rgba.data(), picture.area.right - picture.area.left,
                    picture.area.bottom - picture.area.top, picture.area.left, picture.area.top,
                    pageTitle().c_str());
  }
  sleepUntilPageEvent();
  return true;
}

void BrowserHost::setDesktopClipboardText(const std::string& gbk) {
  pasted_ = gbk;
  writePageClipboard(desktopTextOf(gbk).c_str());
}

// Ctrl goes down for the V unless the user holds it already.
void BrowserHost::paste(const std::string& gbk) {
  pasted_ = gbk;
  const bool pressControl = !controlDown_;
  if (pressControl) pressKey(VK_CONTROL);
  pressKey('V');
  releaseKey('V');
  if (pressControl) releaseKey(VK_CONTROL);
}

void installBrowserHost() {
  auto host = std::make_unique<BrowserHost>();
  theHost = host.get();
  installHost(std::move(host));
  listenToThePage();
}

}  // namespace platform

// What the page's script hands over from events that the program does not listen to itself.
extern "C" {

// Text that the device's keyboard typed into the page's input field.
EMSCRIPTEN_KEEPALIVE void alcohol75TypeText(const char* utf8) {
  for (const char byte : platform::programTextOf(utf8)) platform::typeByte(byte);
  wakeProgram();
}

// A key that the device's keyboard reports only as an editing action (Backspace).
EMSCRIPTEN_KEEPALIVE void alcohol75PressKey(int virtualKey) {
  platform::pressKey(BYTE(virtualKey));
  platform::releaseKey(BYTE(virtualKey));
  wakeProgram();
}

EMSCRIPTEN_KEEPALIVE void alcohol75Paste(const char* utf8) {
  platform::theHost->paste(platform::programTextOf(utf8));
  wakeProgram();
}
}
