/*
 * Turns the native radio buttons' clicks and arrow keys into clicked events. attachRadioButton
 * subclasses each button so its WM_SETFOCUS and WM_KILLFOCUS run with a per-unit flag set, and
 * radioButtonNotified drops any BN_CLICKED that arrives while that flag is set.
 * moveAmongRadioButtons takes the buttons sharing the focused one's parent, in the ranked focus
 * order, and steps through them. It then checks only the chosen one, raises its clicked event and,
 * last, gives it the focus.
 */
#include "frontend/radio_button.h"

#include <array>
#include <vector>

#include "frontend/event_dispatcher.h"
#include "frontend/focus_order.h"
#include "frontend/native_control.h"

namespace {

// Per button: inside the class procedure's handling of WM_SETFOCUS or WM_KILLFOCUS.
bool& inFocusChange(const NativeControl& button) {
  // One flag per form unit, indexed by unitOrder - 1, so unitOrder must lie in 1..kFormUnitCount;
  // the array lives as long as the program, across rebuilt windows.
  static std::array<bool, kFormUnitCount> flags{};
  return flags[std::size_t(unitOrder(*button.unit) - 1)];
}

LRESULT CALLBACK radioButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const NativeControl* button = findNativeControl(window);
  // A window with no record has no saved native procedure to forward to.
  if (button == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message != WM_SETFOCUS && message != WM_KILLFOCUS) {
    return CallWindowProcA(button->nativeProcedure, window, message, wParam, lParam);
  }
  // The flag brackets the native handling, so a BN_CLICKED that the native procedure reports
  // during the focus change reaches radioButtonNotified with the flag set and raises nothing.
  inFocusChange(*button) = true;
  const LRESULT result = CallWindowProcA(button->nativeProcedure, window, message, wParam, lParam);
  inFocusChange(*button) = false;
  return result;
}

void raiseClicked(const NativeControl& button) {
  eventDispatcher().raise(button.windowUnitNumber, button.unit->unitNumber, EventKind::clicked);
}

// The focus-eligible radio buttons with the same parent as `button`, in focus order.
std::vector<NativeControl*> radioGroupOf(const NativeControl& button) {
  std::vector<NativeControl*> group;
  // Walking the ranked order keeps only focus-eligible buttons, in focus order.
  for (NativeControl* control : rankedFocusOrder()) {
    if (control->unit->kind == ControlKind::radioButton &&
        GetParent(control->handle) == GetParent(button.handle)) {
      group.push_back(control);
    }
  }
  return group;
}

// BM_SETCHECK changes one button only, unlike a click: the checked siblings are unchecked here.
void checkOnly(const NativeControl& chosen) {
  const HWND parent = GetParent(chosen.handle);
  // Every recorded control is visited, not just the focus-eligible ones, so a checked sibling that
  // cannot take the focus is unchecked too.
  for (const NativeControl& control : nativeControls().controls) {
    const bool sibling =
        control.unit->kind == ControlKind::radioButton && GetParent(control.handle) == parent;
    if (sibling && SendMessageA(control.handle, BM_GETCHECK, 0, 0) == BST_CHECKED) {
      SendMessageA(control.handle, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  SendMessageA(chosen.handle, BM_SETCHECK, BST_CHECKED, 0);
}

}  // namespace

void attachRadioButton(NativeControl& button) {
  // A slot left set by an earlier window of the same unit would otherwise swallow clicks.
  inFocusChange(button) = false;
  subclassControl(button, radioButtonProc);
}

void radioButtonNotified(const NativeControl& button, WORD code) {
  if (code == BN_CLICKED && !inFocusChange(button)) raiseClicked(button);
}

bool moveAmongRadioButtons(const NativeControl& focused, int step) {
  NativeControl* next = stepInFocusOrder(radioGroupOf(focused), focused.handle, step);
  // No other button to step to: the key is still consumed.
  if (next == nullptr || next == &focused) return true;
  checkOnly(*next);
  // Raised while the focus is still on the old button, as the arrow-key test checks.
  raiseClicked(*next);
  // The clicked handler may have destroyed the button, so the focus is set only if its handle is
  // still a window.
  if (IsWindow(next->handle)) SetFocus(next->handle);
  return true;
}
