#include "frontend/main_window.h"

#include "frontend/focus_order.h"
#include "frontend/message_loop.h"
#include "frontend/native_control.h"
#include "frontend/notification_routing.h"
#include "frontend/own_windows.h"
#include "frontend/radio_button.h"

namespace {

void paintBackground(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  fillWithStoredColor(dc, paint.rcPaint, mainWindowLayout().window.backgroundColor);
  EndPaint(window, &paint);
}

// Where the keyboard focus goes when the window is activated again: back to the control that had
// it when the window was last deactivated, or else to the first control of the focus order.
HWND& rememberedControl() {
  static HWND control = nullptr;
  return control;
}

void rememberFocus(HWND window) {
  const HWND focus = GetFocus();
  rememberedControl() = focus != nullptr && IsChild(window, focus) ? focus : nullptr;
}

// A disabled control would take keys that the user cannot see it take, so it is not given the
// focus back even though it still exists.
void restoreFocus(HWND window) {
  const HWND remembered = rememberedControl();
  if (remembered != nullptr && IsChild(window, remembered) && IsWindowEnabled(remembered)) {
    SetFocus(remembered);
    return;
  }
  if (const NativeControl* first = firstInFocusOrder()) SetFocus(first->handle);
}

// A key with the modifiers held when it was pressed.
struct KeyCode {
  WPARAM key;
  bool control, shift, alt;
  bool plain() const { return !control && !shift && !alt; }
};

KeyCode keyCodeOf(const MSG& msg) {
  return {msg.wParam, GetKeyState(VK_CONTROL) < 0, GetKeyState(VK_SHIFT) < 0,
          GetKeyState(VK_MENU) < 0};
}

// The record of the control inside the window that has the focus, or null.
NativeControl* focusedControl(HWND window) {
  const HWND focus = GetFocus();
  if (focus == nullptr || !IsChild(window, focus)) return nullptr;
  NativeControl* control = findNativeControl(focus);
  return control != nullptr && control->unit != nullptr ? control : nullptr;
}

// While the window itself has the focus the key is taken and nothing moves.
bool moveFocusByTab(HWND window, int step) {
  const NativeControl* focused = focusedControl(window);
  if (focused == nullptr) return true;
  if (const NativeControl* next = stepInFocusOrder(rankedFocusOrder(), focused->handle, step)) {
    SetFocus(next->handle);
  }
  return true;
}

int arrowStep(WPARAM key) {
  if (key == VK_LEFT || key == VK_UP) return -1;
  if (key == VK_RIGHT || key == VK_DOWN) return 1;
  return 0;
}

// The focused control may want a key for itself, as a multi-line edit box wants Enter and an
// edit box the arrow keys. No control of this layout claims Tab or Esc.
bool focusedControlClaims(const MSG& msg) {
  const HWND focus = GetFocus();
  if (focus == nullptr) return false;
  const LRESULT code =
      SendMessageA(focus, WM_GETDLGCODE, msg.wParam, reinterpret_cast<LPARAM>(&msg));
  if (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return true;
  if (msg.wParam == VK_TAB) return (code & DLGC_WANTTAB) != 0;
  return arrowStep(msg.wParam) != 0 && (code & DLGC_WANTARROWS) != 0;
}

}  // namespace

bool registerMainWindowClass(HINSTANCE instance) {
  return registerOwnClass(instance, kMainWindowClassName, mainWindowProc);
}

// Closing asks nothing: the window goes with its controls, and once it is gone the program
// quits. A log-off is always agreed to. The focus that the window receives on activation is
// passed on to one of its controls.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  bool routed = false;
  const LRESULT result = routeControlMessage(message, wParam, lParam, routed);
  if (routed) return result;
  switch (message) {
    case WM_PAINT:
      paintBackground(window);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_NCDESTROY:
      PostQuitMessage(0);
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) rememberFocus(window);
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_SETFOCUS:
      restoreFocus(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool preTranslateKey(HWND window, const MSG& msg) {
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  if (!IsWindowEnabled(window) || focusedControlClaims(msg)) return false;
  const KeyCode code = keyCodeOf(msg);
  if (code.key == VK_TAB && !code.control && !code.alt) {
    return moveFocusByTab(window, code.shift ? -1 : 1);
  }
  const NativeControl* focused = focusedControl(window);
  const bool onRadio = focused != nullptr && focused->unit->kind == ControlKind::radioButton;
  if (arrowStep(code.key) != 0 && code.plain() && onRadio) {
    return moveAmongRadioButtons(*focused, arrowStep(code.key));
  }
  if (code.key == VK_ESCAPE && code.plain() && mainWindowLayout().window.escCloses) {
    SendMessageA(window, WM_CLOSE, 0, 0);
    return true;
  }
  return false;
}

void installKeyPreTranslation(HWND window) {
  setPreTranslationHook(window, [window](const MSG& msg) { return preTranslateKey(window, msg); });
}

void forgetRememberedFocus() {
  rememberedControl() = nullptr;
}
