// Questions about windows and their tree, geometry and stored values.
#include <algorithm>
#include <cstring>

#include "platform/windows/nonclient_frame.h"
#include "platform/windows/window_tree.h"

using platform::findWindow;
using platform::Window;

namespace {

// Records ERROR_INVALID_WINDOW_HANDLE for GetLastError when the handle names no window.
Window* checked(HWND hWnd) {
  Window* window = findWindow(hWnd);
  if (window == nullptr) SetLastError(ERROR_INVALID_WINDOW_HANDLE);
  return window;
}

// Needs a parent. The list runs topmost first, so step 1 gives the window below and -1 the one
// above; stepping past either end gives null.
Window* siblingAt(const Window& window, int step) {
  const auto& siblings = window.parent->children;
  const auto position = std::find(siblings.begin(), siblings.end(), &window) - siblings.begin();
  const auto wanted = position + step;
  if (wanted < 0 || wanted >= std::ssize(siblings)) return nullptr;
  return siblings[wanted];
}

HWND handleOf(const Window* window) {
  return window == nullptr ? nullptr : window->handle;
}

// An owner handle that no longer names a window reads as no owner.
HWND ownerOf(const Window& window) {
  return findWindow(window.owner) != nullptr ? window.owner : nullptr;
}

// A null handle means the desktop; an unknown one gives (0, 0).
POINT screenOriginOf(HWND hWnd) {
  const Window* window = hWnd == nullptr ? &platform::desktop() : findWindow(hWnd);
  return window == nullptr ? POINT{} : platform::clientOriginOnScreen(*window);
}

}  // namespace

BOOL WINAPI IsWindow(HWND hWnd) {
  return findWindow(hWnd) != nullptr;
}

HWND WINAPI GetDesktopWindow(void) {
  return platform::desktop().handle;
}

// A child's parent, a popup's owner; an overlapped window has none, even when owned.
HWND WINAPI GetParent(HWND hWnd) {
  const Window* window = checked(hWnd);
  if (window == nullptr) return nullptr;
  // WS_CHILD is checked first, so a window with both bits answers with its parent.
  if (window->style & WS_CHILD) return window->parent->handle;
  if (window->style & WS_POPUP) return ownerOf(*window);
  return nullptr;
}

HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
  const Window* window = checked(hWnd);
  if (window == nullptr) return nullptr;
  // The first child is the topmost one.
  if (uCmd == GW_CHILD)
    return window->children.empty() ? nullptr : window->children.front()->handle;
  if (uCmd == GW_OWNER) return ownerOf(*window);
  if (window->parent == nullptr) return nullptr;
  const auto& siblings = window->parent->children;
  switch (uCmd) {
    case GW_HWNDFIRST:
      return siblings.front()->handle;
    case GW_HWNDLAST:
      return siblings.back()->handle;
    case GW_HWNDNEXT:
      return handleOf(siblingAt(*window, 1));
    case GW_HWNDPREV:
      return handleOf(siblingAt(*window, -1));
    default:
      return nullptr;
  }
}

BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
  const Window* window = findWindow(hWnd);
  // Climbs through WS_CHILD windows only: for a button in a child panel of a dialog, both the
  // panel and the dialog match, and the walk stops at the first window that is not a child.
  for (; window != nullptr && (window->style & WS_CHILD); window = window->parent) {
    if (window->parent->handle == hWndParent) return TRUE;
  }
  return FALSE;
}

int WINAPI GetDlgCtrlID(HWND hWnd) {
  const Window* window = checked(hWnd);
  // Only child windows report an ID; others read 0.
  return window == nullptr || !(window->style & WS_CHILD) ? 0 : int(window->id);
}

HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
  const Window* parent = checked(hDlg);
  if (parent == nullptr) return nullptr;
  // Direct children only; with duplicate IDs the first one in z-order wins.
  for (const Window* child : parent->children) {
    if (child->id == nIDDlgItem) return child->handle;
  }
  return nullptr;
}

int WINAPI GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
  const Window* window = checked(hWnd);
  if (window == nullptr || lpClassName == nullptr || nMaxCount <= 0) return 0;
  const std::string& name = window->windowClass->name;
  // Copies at most nMaxCount - 1 characters and always terminates: "Button" with nMaxCount 4
  // yields "But" and returns 3.
  const int length = std::min(int(name.size()), nMaxCount - 1);
  std::memcpy(lpClassName, name.data(), length);
  lpClassName[length] = '\0';
  return length;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND hWnd, int nIndex) {
  const Window* window = checked(hWnd);
  if (window == nullptr) return 0;
  switch (nIndex) {
    case GWL_STYLE:
      return LONG(window->style);
    case GWL_EXSTYLE:
      return LONG(window->exStyle);
    case GWLP_ID:
      return window->id;
    case GWLP_USERDATA:
      return window->userData;
    case GWLP_WNDPROC:
      return reinterpret_cast<LONG_PTR>(window->procedure);
    case GWLP_HINSTANCE:
      return reinterpret_cast<LONG_PTR>(window->instance);
    case GWLP_HWNDPARENT:
      // A top-level window's "parent" is its owner.
      return reinterpret_cast<LONG_PTR>(platform::isTopLevel(*window) ? ownerOf(*window)
                                                                      : window->parent->handle);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR dwNewLong) {
  Window* window = checked(hWnd);
  if (window == nullptr) return 0;
  // The old value is read first so it can be returned; for an unknown index that read already sets
  // ERROR_INVALID_PARAMETER.
  const LONG_PTR previous = GetWindowLongPtrA(hWnd, nIndex);
  switch (nIndex) {
    case GWL_STYLE:
      // Only the stored value changes; nothing here repaints or recomputes the frame.
      window->style = DWORD(dwNewLong);
      break;
    case GWL_EXSTYLE:
      window->exStyle = DWORD(dwNewLong);
      break;
    case GWLP_ID:
      window->id = dwNewLong;
      break;
    case GWLP_USERDATA:
      window->userData = dwNewLong;
      break;
    case GWLP_WNDPROC:
      window->procedure = reinterpret_cast<WNDPROC>(dwNewLong);
      break;
    // GWLP_HINSTANCE and GWLP_HWNDPARENT can be read but not set.
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
  }
  return previous;
}

LONG WINAPI GetWindowLongA(HWND hWnd, int nIndex) {
  // Truncates the pointer-sized value to a LONG.
  return LONG(GetWindowLongPtrA(hWnd, nIndex));
}

LONG WINAPI SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
  return LONG(SetWindowLongPtrA(hWnd, nIndex, dwNewLong));
}

BOOL WINAPI IsWindowVisible(HWND hWnd) {
  const Window* window = findWindow(hWnd);
  return window != nullptr && platform::isShownOnScreen(*window);
}

BOOL WINAPI IsWindowEnabled(HWND hWnd) {
  const Window* window = findWindow(hWnd);
  return window != nullptr && (window->style & WS_DISABLED) == 0;
}

BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
  const Window* window = checked(hWnd);
  if (window == nullptr || lpRect == nullptr) return FALSE;
  *lpRect = platform::windowRectOnScreen(*window);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
  const Window* window = checked(hWnd);
  if (window == nullptr || lpRect == nullptr) return FALSE;
  *lpRect = platform::clientRect(*window);
  return TRUE;
}

int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
  // A null handle on either side stands for the screen; an unknown handle fails with 0.
  if ((hWndFrom != nullptr && !checked(hWndFrom)) || (hWndTo != nullptr && !checked(hWndTo))) {
    return 0;
  }
  const POINT from = screenOriginOf(hWndFrom);
  const POINT to = screenOriginOf(hWndTo);
  // Example: from a client origin at (100, 50) to one at (20, 10), dx is 80 and dy 40, so (5, 5)
  // becomes (85, 45); the offsets come back packed, dx in the low word, even when lpPoints is
  // null.
  const LONG dx = from.x - to.x;
  const LONG dy = from.y - to.y;
  for (UINT i = 0; lpPoints != nullptr && i < cPoints; ++i) {
    lpPoints[i].x += dx;
    lpPoints[i].y += dy;
  }
  return MAKELONG(dx, dy);
}

BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
  if (checked(hWnd) == nullptr || lpPoint == nullptr) return FALSE;
  MapWindowPoints(hWnd, nullptr, lpPoint, 1);
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
  if (checked(hWnd) == nullptr || lpPoint == nullptr) return FALSE;
  MapWindowPoints(nullptr, hWnd, lpPoint, 1);
  return TRUE;
}

// The menu argument is ignored. A client rect {0, 0, 200, 100} for WS_OVERLAPPEDWINDOW grows to
// {-4, -27, 204, 104}.
BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL, DWORD dwExStyle) {
  if (lpRect == nullptr) return FALSE;
  const RECT insets = platform::frameInsets(dwStyle, dwExStyle, false);
  lpRect->left -= insets.left;
  lpRect->top -= insets.top;
  lpRect->right += insets.right;
  lpRect->bottom += insets.bottom;
  return TRUE;
}
