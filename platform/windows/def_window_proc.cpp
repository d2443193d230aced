// Message sending and the default window procedure.
#include <algorithm>
#include <cstring>
#include <utility>

#include "platform/windows/nonclient_frame.h"
#include "platform/windows/window_tree.h"

using platform::findWindow;
using platform::Window;

namespace {

// Copies at most capacity-1 bytes, then a terminator, and returns the bytes copied. For "Hello"
// with capacity 4 the buffer gets "Hel" and 3 is returned.
int copyText(const std::string& text, WPARAM capacity, LPARAM buffer) {
  auto* target = reinterpret_cast<char*>(buffer);
  if (target == nullptr || capacity == 0) return 0;
  const std::size_t length = std::min(text.size(), std::size_t(capacity) - 1);
  std::memcpy(target, text.data(), length);
  target[length] = '\0';
  return int(length);
}

// A null text clears the title. Only captioned windows draw their text in the frame, so only they
// have the frame redrawn.
LRESULT setText(Window& window, LPARAM text) {
  window.text = text == 0 ? "" : reinterpret_cast<const char*>(text);
  if (platform::hasCaption(window.style)) {
    RedrawWindow(window.handle, nullptr, nullptr, RDW_FRAME | RDW_NOCHILDREN);
  }
  return TRUE;
}

// Replaces the big or small slot and returns the icon it held before; any value other than
// ICON_BIG goes to the small slot.
LRESULT setIcon(Window& window, WPARAM which, LPARAM icon) {
  HICON& slot = which == ICON_BIG ? window.bigIcon : window.smallIcon;
  const HICON previous = std::exchange(slot, reinterpret_cast<HICON>(icon));
  if (platform::hasCaption(window.style)) {
    RedrawWindow(window.handle, nullptr, nullptr, RDW_FRAME | RDW_NOCHILDREN);
  }
  return reinterpret_cast<LRESULT>(previous);
}

LRESULT getIcon(const Window& window, WPARAM which) {
  if (which == ICON_BIG) return reinterpret_cast<LRESULT>(window.bigIcon);
  // ICON_SMALL2 falls back to the big icon when no small one is set; ICON_SMALL and other values
  // give the small slot as it is, null included.
  if (which == ICON_SMALL2 && window.smallIcon == nullptr) {
    return reinterpret_cast<LRESULT>(window.bigIcon);
  }
  return reinterpret_cast<LRESULT>(window.smallIcon);
}

// A class without a background brush leaves the area unpainted and returns 0, so the caller knows
// it is still unerased.
LRESULT eraseBackground(const Window& window, HDC dc) {
  const HBRUSH brush = window.windowClass->background;
  if (brush == nullptr) return 0;
  RECT area;
  GetClientRect(window.handle, &area);
  FillRect(dc, &area, brush);
  return 1;
}

LRESULT defaultControlColors(UINT message, HDC dc) {
  // Edit boxes get the window colour behind their text; static text, buttons and dialogs get the
  // button face colour, whose system brush is returned.
  const bool editLike = message == WM_CTLCOLOREDIT;
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(editLike ? COLOR_WINDOW : COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(editLike ? COLOR_WINDOW : COLOR_BTNFACE));
}

// Alt+F4 closes the top-level window around the one that has the keys (not its owner).
LRESULT systemKey(Window& window, WPARAM key, LPARAM flags) {
  if (key == VK_F4 && (HIWORD(flags) & KF_ALTDOWN)) {
    if (const Window* top = platform::topLevelOf(window)) {
      SendMessageA(top->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
  }
  return 0;
}

LRESULT systemCommand(HWND handle, WPARAM command) {
  // The low four bits of the command are masked off before comparing, so SC_CLOSE matches whatever
  // they hold.
  if ((command & 0xFFF0) == SC_CLOSE) SendMessageA(handle, WM_CLOSE, 0, 0);
  return 0;
}

// The close box acts when the button is released over it.
LRESULT nonClientButtonUp(HWND handle, WPARAM hitTest) {
  if (hitTest == HTCLOSE) SendMessageA(handle, WM_SYSCOMMAND, SC_CLOSE, 0);
  return 0;
}

// What changed of a window's place is told by WM_MOVE, with the client area's corner in the
// parent's client area, and WM_SIZE, with the client area's size.
LRESULT placeChanged(const Window& window, const WINDOWPOS& place) {
  if (!(place.flags & SWP_NOMOVE)) {
    POINT corner = platform::clientOriginOnScreen(window);
    if (!platform::isTopLevel(window)) {
      // A child reports its corner relative to the parent's client area: a client at screen
      // (150,120) in a parent whose client starts at (100,100) gets (50,20).
      const POINT parentOrigin = platform::clientOriginOnScreen(*window.parent);
      corner = {corner.x - parentOrigin.x, corner.y - parentOrigin.y};
    }
    SendMessageA(window.handle, WM_MOVE, 0, MAKELPARAM(corner.x, corner.y));
  }
  // The WM_MOVE handler may have destroyed the window; WM_SIZE is sent only while the handle still
  // leads to this same Window.
  if (!(place.flags & SWP_NOSIZE) && findWindow(window.handle) == &window) {
    const RECT client = platform::clientRect(window);
    SendMessageA(window.handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
  }
  return 0;
}

LRESULT paintNothing(HWND handle) {
  PAINTSTRUCT paint;
  // Beginning and ending the paint validates the update region, which stops the queue from making
  // WM_PAINT for this window again.
  BeginPaint(handle, &paint);
  EndPaint(handle, &paint);
  return 0;
}

}  // namespace

LRESULT WINAPI SendMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  const Window* window = findWindow(hWnd);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  // The procedure runs at once on this thread; nothing is queued, so the result is the procedure's
  // own return value.
  return window->procedure(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam,
                               LPARAM lParam) {
  if (lpPrevWndFunc == nullptr) return 0;
  return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

LRESULT WINAPI DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  Window* window = findWindow(hWnd);
  if (window == nullptr) return 0;
  switch (Msg) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      if (create != nullptr && create->lpszName != nullptr) window->text = create->lpszName;
      return TRUE;
    }
    case WM_SETTEXT:
      return setText(*window, lParam);
    case WM_GETTEXT:
      return copyText(window->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return LRESULT(window->text.size());
    case WM_SETICON:
      return setIcon(*window, wParam, lParam);
    case WM_GETICON:
      return getIcon(*window, wParam);
    case WM_ERASEBKGND:
      return eraseBackground(*window, reinterpret_cast<HDC>(wParam));
    case WM_PAINT:
      return paintNothing(hWnd);
    case WM_NCPAINT:
      platform::paintFrame(*window);
      return 0;
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
      return defaultControlColors(Msg, reinterpret_cast<HDC>(wParam));
    case WM_CLOSE:
      DestroyWindow(hWnd);
      return 0;
    case WM_NCHITTEST:
      // Screen coordinates are signed 16-bit values: a low word of 0xFFFF becomes x = -1, so
      // points left of or above the screen still hit-test correctly.
      return platform::hitTestFrame(*window, {short(LOWORD(lParam)), short(HIWORD(lParam))});
    case WM_NCLBUTTONUP:
      return nonClientButtonUp(hWnd, wParam);
    case WM_SYSCOMMAND:
      return systemCommand(hWnd, wParam);
    case WM_SYSKEYDOWN:
      return systemKey(*window, wParam, lParam);
    case WM_ACTIVATE:
      // Activation hands the keyboard focus to the activated window itself.
      if (LOWORD(wParam) != WA_INACTIVE) SetFocus(hWnd);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_WINDOWPOSCHANGED:
      return placeChanged(*window, *reinterpret_cast<const WINDOWPOS*>(lParam));
    default:
      return 0;
  }
}

BOOL WINAPI SetWindowTextA(HWND hWnd, LPCSTR lpString) {
  if (findWindow(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  return SendMessageA(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) != 0;
}

int WINAPI GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
  if (lpString == nullptr || nMaxCount <= 0) return 0;
  // The buffer is emptied before the handle check, so a failed call still leaves an empty string.
  lpString[0] = '\0';
  if (findWindow(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  return int(SendMessageA(hWnd, WM_GETTEXT, WPARAM(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int WINAPI GetWindowTextLengthA(HWND hWnd) {
  // An unknown handle yields 0 through SendMessageA's failure path.
  return int(SendMessageA(hWnd, WM_GETTEXTLENGTH, 0, 0));
}
