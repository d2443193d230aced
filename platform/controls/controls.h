#pragma once

#include <optional>
#include <unordered_map>

#include <windows.h>

namespace platform {

// The window procedures of the system classes "EDIT" and "BUTTON".
LRESULT CALLBACK editWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK buttonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Asks the control's parent for its colours with a WM_CTLCOLOR* message, as controls do before
// they paint. The DC receives the text and background colours; the result is the brush for the
// background, the default one when the parent answers with no brush.
HBRUSH askParentForColors(HWND control, HDC dc, UINT message);
// Selects the control's font (the default GUI font when it has none) for text drawn over the
// background it painted, grey when the control is disabled.
void selectControlText(HDC dc, HFONT font, bool disabled);
// The answer to WM_SETFONT and WM_GETFONT of a control that keeps its font; nothing for any
// other message.
std::optional<LRESULT> handleFontMessage(HWND control, HFONT& font, UINT message, WPARAM wParam,
                                         LPARAM lParam);
// Sends a notification (WM_COMMAND with the control's id and handle) to the control's parent.
void notifyParent(HWND control, WORD code);

// A control keeps a state for each of its windows from WM_NCCREATE, which `handle` then receives
// first, to WM_NCDESTROY. A message for a window without a state gets the default handling.
template <typename State>
LRESULT dispatchToState(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                        LRESULT (*handle)(HWND, State&, UINT, WPARAM, LPARAM)) {
  static std::unordered_map<HWND, State> states;
  if (message == WM_NCCREATE) states[window] = {};
  if (message == WM_NCDESTROY) {
    states.erase(window);
    return 0;
  }
  const auto found = states.find(window);
  if (found == states.end()) return DefWindowProcA(window, message, wParam, lParam);
  return handle(window, found->second, message, wParam, lParam);
}

}  // namespace platform
