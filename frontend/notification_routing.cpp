#include "frontend/notification_routing.h"

#include "frontend/character_filter.h"
#include "frontend/event_dispatcher.h"
#include "frontend/native_control.h"

namespace {

void raiseFor(const NativeControl& control, EventKind event) {
  eventDispatcher().raise(control.windowUnitNumber, control.unit->unitNumber, event);
}

LRESULT routeCommand(WPARAM wParam, LPARAM lParam) {
  const NativeControl* control = findNativeControl(reinterpret_cast<HWND>(lParam));
  if (control == nullptr || control->unit == nullptr) return 0;
  const WORD code = HIWORD(wParam);
  if (control->unit->kind == ControlKind::editBox && code == EN_CHANGE &&
      !control->ignoreChangeNotification) {
    raiseFor(*control, EventKind::textChanged);
  } else if (control->unit->kind == ControlKind::radioButton && code == BN_CLICKED &&
             !control->inFocusChange) {
    raiseFor(*control, EventKind::clicked);
  }
  return 0;
}

// Edit boxes are black on white, also while disabled; the rest are black on button face.
LRESULT answerColors(WPARAM dc, LPARAM child) {
  const NativeControl* control = findNativeControl(reinterpret_cast<HWND>(child));
  const HDC context = reinterpret_cast<HDC>(dc);
  SetTextColor(context, RGB(0, 0, 0));
  if (control != nullptr && control->unit != nullptr &&
      control->unit->kind == ControlKind::editBox && nativeControls().editBrush != nullptr) {
    SetBkColor(context, RGB(255, 255, 255));
    return reinterpret_cast<LRESULT>(nativeControls().editBrush);
  }
  SetBkColor(context, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

// A group box draws only its frame and title and leaves its inside to its owner, so its whole
// rectangle is filled here, within the paint cycle: the DC is clipped to what needs painting, and
// the children, which a group box does not clip, are painted after it.
LRESULT fillGroupBox(HWND window, HDC dc) {
  RECT area;
  GetClientRect(window, &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  return 1;
}

LRESULT CALLBACK subclassedControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  NativeControl* control = findNativeControl(window);
  if (control == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  const ControlKind kind = control->unit->kind;
  const bool ownNotification = message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == window;
  if (kind == ControlKind::groupBox && message == WM_ERASEBKGND) {
    return fillGroupBox(window, reinterpret_cast<HDC>(wParam));
  }
  bool routed = false;
  if (kind == ControlKind::groupBox || (kind == ControlKind::editBox && ownNotification)) {
    const LRESULT result = routeControlMessage(message, wParam, lParam, routed);
    if (routed) return result;
  }
  if (kind == ControlKind::editBox && message == WM_CHAR &&
      !passesCharacterFilter(control->unit->inputMode, wParam)) {
    return 0;
  }
  if (kind == ControlKind::radioButton && (message == WM_SETFOCUS || message == WM_KILLFOCUS)) {
    control->inFocusChange = true;
    const LRESULT result =
        CallWindowProcA(control->nativeProcedure, window, message, wParam, lParam);
    control->inFocusChange = false;
    return result;
  }
  return CallWindowProcA(control->nativeProcedure, window, message, wParam, lParam);
}

bool needsSubclass(ControlKind kind) {
  return kind == ControlKind::groupBox || kind == ControlKind::editBox ||
         kind == ControlKind::radioButton;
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
      routed = false;
      return 0;
  }
}

void subclassControls() {
  for (NativeControl& control : nativeControls().controls) {
    if (!needsSubclass(control.unit->kind)) continue;
    control.nativeProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(
        control.handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(subclassedControlProc)));
  }
}
