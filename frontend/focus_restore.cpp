#include "frontend/focus_restore.h"

#include "frontend/focus_order.h"

namespace {

HWND& rememberedControl() {
  static HWND control = nullptr;
  return control;
}

}  // namespace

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

void forgetRememberedFocus() {
  rememberedControl() = nullptr;
}
