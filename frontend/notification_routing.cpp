/*
 * Sorts the messages that controls send to their parent. WM_COMMAND notifications go to the
 * edit-box or radio-button handlers. Colour queries get the edit boxes' answer or the
 * black-on-button-face default. The control is found through the handle in lParam. A handle
 * without a layout entry is ignored for commands and gets the default colours.
 */
#include "frontend/notification_routing.h"

#include "frontend/edit_box.h"
#include "frontend/native_control.h"
#include "frontend/radio_button.h"

namespace {

const NativeControl* controlOf(LPARAM lParam) {
  const NativeControl* control = findNativeControl(reinterpret_cast<HWND>(lParam));
  // Dropping the window's record, whose unit is null, lets callers dereference unit without a
  // check.
  return control != nullptr && control->unit != nullptr ? control : nullptr;
}

LRESULT routeCommand(WPARAM wParam, LPARAM lParam) {
  const NativeControl* control = controlOf(lParam);
  // Answers 0 whether or not a handler ran.
  if (control == nullptr) return 0;
  if (control->unit->kind == ControlKind::editBox) editBoxNotified(*control, HIWORD(wParam));
  if (control->unit->kind == ControlKind::radioButton) {
    radioButtonNotified(*control, HIWORD(wParam));
  }
  return 0;
}

// The controls other than edit boxes are black on button face.
LRESULT answerColors(WPARAM dc, LPARAM lParam) {
  const NativeControl* control = controlOf(lParam);
  const HDC context = reinterpret_cast<HDC>(dc);
  if (control != nullptr && control->unit->kind == ControlKind::editBox) {
    // An edit box whose answer is a null brush falls through to the default colours below.
    if (const HBRUSH brush = answerEditBoxColors(context)) return reinterpret_cast<LRESULT>(brush);
  }
  SetTextColor(context, RGB(0, 0, 0));
  SetBkColor(context, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

}  // namespace

LRESULT routeControlMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& routed) {
  routed = true;
  switch (message) {
    case WM_COMMAND:
      return routeCommand(wParam, lParam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      return answerColors(wParam, lParam);
    default:
      // A false `routed` tells the caller to handle the message itself, e.g. by passing it to
      // DefWindowProcA.
      routed = false;
      return 0;
  }
}
