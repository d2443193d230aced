/*
 * Subclasses native EDIT controls. editBoxProc routes the change notification a box sends to
 * itself, drops filtered characters and passes everything else to the control's own procedure.
 * Per-box state, one slot per form unit in a static array, holds the flag setEditBoxText raises
 * around its write and the selection start that selectInEditBox reuses; attachEditBox resets it.
 */
#include "frontend/edit_box.h"

#include <array>
#include <cstdint>

#include "frontend/event_dispatcher.h"
#include "frontend/native_control.h"
#include "frontend/notification_routing.h"

namespace {

struct EditBoxState {
  bool ignoreChangeNotification = false;
  std::int32_t selectionStart = 0;
  std::int32_t selectionLength = 0;
};

// Unit orders count from 1, so order 1 uses slot 0; the slots live for the whole program.
EditBoxState& stateOf(const NativeControl& box) {
  static std::array<EditBoxState, kFormUnitCount> states;
  return states[std::size_t(unitOrder(*box.unit) - 1)];
}

LRESULT CALLBACK editBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const NativeControl* box = findNativeControl(window);
  if (box == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  // Only a WM_COMMAND that names the box itself, such as the one setEditBoxText sends, is routed
  // here; if nothing routes it, the native procedure gets it.
  if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) == window) {
    bool routed = false;
    const LRESULT result = routeControlMessage(message, wParam, lParam, routed);
    if (routed) return result;
  }
  // Returning 0 swallows the character, so the control never inserts it.
  if (message == WM_CHAR && !passesCharacterFilter(box->unit->inputMode, wParam)) return 0;
  return CallWindowProcA(box->nativeProcedure, window, message, wParam, lParam);
}

}  // namespace

void attachEditBox(NativeControl& box) {
  stateOf(box) = {};
  subclassControl(box, editBoxProc);
}

void editBoxNotified(const NativeControl& box, WORD code) {
  if (code == EN_CHANGE && !stateOf(box).ignoreChangeNotification) {
    eventDispatcher().raise(box.windowUnitNumber, box.unit->unitNumber, EventKind::textChanged);
  }
}

HBRUSH answerEditBoxColors(HDC dc) {
  const HBRUSH brush = nativeControls().editBrush;
  if (brush == nullptr) return nullptr;
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  return brush;
}

// The platform's own EN_CHANGE during the write is ignored; the notification sent afterwards is
// the one that raises text changed, once, with the new text in place.
void setEditBoxText(const NativeControl& box, const std::string& text) {
  EditBoxState& state = stateOf(box);
  state.ignoreChangeNotification = true;
  SetWindowTextA(box.handle, text.c_str());
  // The flag is cleared before the SendMessageA, or the notification meant to raise the event
  // would be dropped too.
  state.ignoreChangeNotification = false;
  SendMessageA(box.handle, WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
               reinterpret_cast<LPARAM>(box.handle));
}

// The selection runs from the stored start, not from the caret.
void selectInEditBox(const NativeControl& box, std::size_t count) {
  EditBoxState& state = stateOf(box);
  // -1 resets the start to 0 and selects the whole text; any other count keeps the start, so start
  // 2 with count 3 selects up to position 5.
  if (count == std::size_t(-1)) {
    state.selectionStart = 0;
    state.selectionLength = std::int32_t(GetWindowTextLengthA(box.handle));
  } else {
    state.selectionLength = std::int32_t(count);
  }
  SendMessageA(box.handle, EM_SETSEL, WPARAM(state.selectionStart),
               LPARAM(state.selectionStart + state.selectionLength));
  SendMessageA(box.handle, EM_SCROLLCARET, 0, 0);
}

// Applies the same rule as the int overload in character_filter.cpp, but keyed by InputMode.
bool passesCharacterFilter(InputMode inputMode, WPARAM character) {
  if (inputMode != InputMode::decimalText) return true;
  return character < 0x20 || (character >= '0' && character <= '9') || character == '-' ||
         character == '.';
}
