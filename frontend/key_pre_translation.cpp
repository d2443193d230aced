#include "frontend/key_pre_translation.h"

#include <vector>

#include "frontend/event_dispatcher.h"
#include "frontend/focus_order.h"
#include "frontend/message_loop.h"
#include "frontend/native_control.h"

namespace {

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

// The focus-eligible radio buttons with the same container as `radio`, in focus order.
std::vector<NativeControl*> radioGroupOf(const NativeControl& radio) {
  std::vector<NativeControl*> group;
  for (NativeControl* control : rankedFocusOrder()) {
    if (control->unit->kind == ControlKind::radioButton &&
        GetParent(control->handle) == GetParent(radio.handle)) {
      group.push_back(control);
    }
  }
  return group;
}

void checkOnly(const NativeControl& chosen) {
  const HWND parent = GetParent(chosen.handle);
  for (const NativeControl& control : nativeControls().controls) {
    const bool sibling =
        control.unit->kind == ControlKind::radioButton && GetParent(control.handle) == parent;
    if (sibling && SendMessageA(control.handle, BM_GETCHECK, 0, 0) == BST_CHECKED) {
      SendMessageA(control.handle, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  SendMessageA(chosen.handle, BM_SETCHECK, BST_CHECKED, 0);
}

// The clicked handler runs to completion before the focus moves.
bool moveAmongRadioButtons(const NativeControl& focused, int step) {
  NativeControl* next = stepInFocusOrder(radioGroupOf(focused), focused.handle, step);
  if (next == nullptr || next == &focused) return true;
  checkOnly(*next);
  eventDispatcher().raise(next->windowUnitNumber, next->unit->unitNumber, EventKind::clicked);
  if (IsWindow(next->handle)) SetFocus(next->handle);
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
