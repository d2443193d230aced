// Creating and destroying windows, and changing their parent, place, size and visibility.
#include <algorithm>

#include "platform/windows/focus.h"
#include "platform/windows/paint_cycle.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// A window without WS_CHILD always hangs under the desktop, whatever hWndParent says. A child
// needs hWndParent to name a live window; otherwise this returns null and creation fails.
Window* parentForNewWindow(DWORD style, HWND parent) {
  if ((style & WS_CHILD) == 0) return &desktop();
  return findWindow(parent);
}

// WS_VISIBLE is cleared so the window starts hidden, and CreateWindowExA shows it only after
// WM_CREATE succeeds. For example, WS_OVERLAPPED | WS_VISIBLE becomes WS_CAPTION |
// WS_CLIPSIBLINGS.
DWORD initialStyle(DWORD style) {
  style &= ~WS_VISIBLE;
  // Overlapped windows always have a caption and clip their siblings.
  if ((style & (WS_CHILD | WS_POPUP)) == 0) style |= WS_CAPTION;
  if ((style & WS_CHILD) == 0) style |= WS_CLIPSIBLINGS;
  return style;
}

// The window gets WM_DESTROY before its children are destroyed and WM_NCDESTROY after them. The
// loop keeps taking front() because releaseWindowRecord detaches each child, which shrinks
// children. The destroying flag makes DestroyWindow refuse this window while these messages run.
void destroyTree(Window& window) {
  const HWND handle = window.handle;
  window.destroying = true;
  SendMessageA(handle, WM_DESTROY, 0, 0);
  while (!window.children.empty()) destroyTree(*window.children.front());
  SendMessageA(handle, WM_NCDESTROY, 0, 0);
  releaseWindowRecord(window);
}

void redrawWhole(Window& window) {
  invalidateClient(window, nullptr, true, RDW_FRAME | RDW_ALLCHILDREN);
}

// HWND_TOP and both topmost markers all move the window to the top of its siblings; there is no
// separate topmost band. HWND_BOTTOM puts it after the last child. Any other handle must name a
// sibling or the result is false; naming the window itself leaves it where it is.
bool placeInZOrder(Window& window, HWND after) {
  if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
    placeBelow(window, nullptr);
  } else if (after == HWND_BOTTOM) {
    placeBelow(window, window.parent->children.back());
  } else {
    Window* sibling = findWindow(after);
    if (sibling == nullptr || sibling->parent != window.parent) return false;
    if (sibling != &window) placeBelow(window, sibling);
  }
  return true;
}

}  // namespace
}  // namespace platform

using platform::findWindow;
using platform::Window;

HWND WINAPI CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle,
                            int X, int Y, int nWidth, int nHeight, HWND hWndParent, HMENU hMenu,
                            HINSTANCE hInstance, LPVOID lpParam) {
  platform::registerSystemClasses();
  const platform::WindowClass* windowClass = platform::findWindowClass(lpClassName);
  if (windowClass == nullptr) {
    SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
    return nullptr;
  }
  Window* parent = platform::parentForNewWindow(dwStyle, hWndParent);
  if (parent == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  Window* window = platform::createWindowRecord(*windowClass, *parent);
  // A new child goes to the bottom of its siblings' z-order, so creation order is their order.
  if (dwStyle & WS_CHILD) platform::placeBelow(*window, parent->children.back());
  window->style = platform::initialStyle(dwStyle);
  window->exStyle = dwExStyle;
  // Negative sizes are clamped to zero; for example, X = 10 with nWidth = -5 gives right = 10.
  window->rect = {X, Y, X + std::max(nWidth, 0), Y + std::max(nHeight, 0)};
  // For a child, hMenu is taken as its id; top-level windows keep id 0.
  window->id = (dwStyle & WS_CHILD) ? reinterpret_cast<LONG_PTR>(hMenu) : 0;
  window->instance = hInstance;
  // A top-level window's "parent" argument names its owner.
  if ((dwStyle & WS_CHILD) == 0 && findWindow(hWndParent) != nullptr) window->owner = hWndParent;
  const HWND handle = window->handle;
  // The fields follow CREATESTRUCTA's own order, with height before width and y before x. The size
  // passed is the raw, unclamped one.
  CREATESTRUCTA create{lpParam, hInstance, hMenu,         hWndParent,   nHeight,     nWidth,
                       Y,       X,         LONG(dwStyle), lpWindowName, lpClassName, dwExStyle};
  // WM_CREATE is sent only if WM_NCCREATE returned nonzero. A refusal of either destroys the
  // half-made window and returns null.
  if (!SendMessageA(handle, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) ||
      SendMessageA(handle, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
    DestroyWindow(handle);
    return nullptr;
  }
  // The window procedure may have destroyed the window during creation; then no handle is
  // returned.
  if (findWindow(handle) == nullptr) return nullptr;
  // Showing uses SW_SHOWNA, so WS_VISIBLE at creation does not activate the window.
  if (dwStyle & WS_VISIBLE) ShowWindow(handle, SW_SHOWNA);
  return handle;
}

BOOL WINAPI DestroyWindow(HWND hWnd) {
  Window* window = findWindow(hWnd);
  // The desktop cannot be destroyed. A window already inside destroyTree is refused, so a
  // WM_DESTROY handler cannot destroy it a second time.
  if (window == nullptr || window == &platform::desktop() || window->destroying) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // The owner is saved now because the record is freed by destroyTree, and
  // activateAfterDestruction still needs the owner afterwards.
  const HWND owner = window->owner;
  platform::releaseInputBefore(*window);
  // Hiding first lets ShowWindow expose the covered area while the window still has its parent and
  // rectangle.
  if (window->style & WS_VISIBLE) ShowWindow(hWnd, SW_HIDE);
  platform::destroyTree(*window);
  platform::activateAfterDestruction(owner);
  return TRUE;
}

HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) {
  Window* window = findWindow(hWndChild);
  Window* parent = hWndNewParent == nullptr ? &platform::desktop() : findWindow(hWndNewParent);
  if (window == nullptr || parent == nullptr || window == &platform::desktop()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  // The walk goes up from the new parent. Meeting the window would make it its own ancestor, so
  // the call fails.
  for (const Window* w = parent; w != nullptr; w = w->parent) {
    if (w == window) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return nullptr;
    }
  }
  Window* oldParent = window->parent;
  // The old area is exposed while the window still lies in the old parent.
  if (window->style & WS_VISIBLE) platform::exposeInParent(*oldParent, window->rect);
  // The window keeps its left and top, which now count from the new parent's client area.
  platform::attachToParent(*window, *parent);
  if (window->style & WS_VISIBLE) platform::redrawWhole(*window);
  return oldParent->handle;
}

// The window hears of the change before, in WM_WINDOWPOSCHANGING, where it may alter it, and
// after, in WM_WINDOWPOSCHANGED, which says with SWP_NOMOVE and SWP_NOSIZE what stayed the same.
BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                         UINT uFlags) {
  Window* window = findWindow(hWnd);
  if (window == nullptr || window == &platform::desktop()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const RECT oldRect = window->rect;
  WINDOWPOS place{hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags};
  // With SWP_NOMOVE or SWP_NOSIZE, the passed values are replaced by the current ones, so
  // WM_WINDOWPOSCHANGING sees real geometry.
  if (uFlags & SWP_NOMOVE) {
    place.x = oldRect.left;
    place.y = oldRect.top;
  }
  if (uFlags & SWP_NOSIZE) {
    place.cx = oldRect.right - oldRect.left;
    place.cy = oldRect.bottom - oldRect.top;
  }
  if (!(uFlags & SWP_NOSENDCHANGING)) {
    SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&place));
    // If the handler destroyed the window, the function stops before touching the freed record.
    if (findWindow(hWnd) != window) return FALSE;
  }
  // The flags are read after WM_WINDOWPOSCHANGING, so the handler can change them as well as the
  // position, size and insert-after.
  const UINT flags = place.flags;
  const bool wasVisible = (window->style & WS_VISIBLE) != 0;
  // A rejected z-order request leaves the geometry unchanged, but WM_WINDOWPOSCHANGING has already
  // been sent.
  if (!(flags & SWP_NOZORDER) && !platform::placeInZOrder(*window, place.hwndInsertAfter)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  window->rect = {place.x, place.y, place.x + std::max(place.cx, 0),
                  place.y + std::max(place.cy, 0)};
  if (flags & SWP_SHOWWINDOW) window->style |= WS_VISIBLE;
  if (flags & SWP_HIDEWINDOW) window->style &= ~WS_VISIBLE;
  if (!(flags & SWP_NOREDRAW)) {
    // The old rectangle is exposed only if the window was visible before, and the new one is
    // redrawn only if it is visible now. SWP_NOREDRAW skips both.
    if (wasVisible) platform::exposeInParent(*window->parent, oldRect);
    if (window->style & WS_VISIBLE) platform::redrawWhole(*window);
  }
  // SWP_NOMOVE and SWP_NOSIZE are recomputed from the result, so WM_WINDOWPOSCHANGED reports them
  // even when the caller did not pass them. For example, moving (0,0,100,50) to (10,0,110,50) adds
  // only SWP_NOSIZE.
  if (window->rect.left == oldRect.left && window->rect.top == oldRect.top) {
    place.flags |= SWP_NOMOVE;
  }
  if (window->rect.right - window->rect.left == oldRect.right - oldRect.left &&
      window->rect.bottom - window->rect.top == oldRect.bottom - oldRect.top) {
    place.flags |= SWP_NOSIZE;
  }
  SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&place));
  return TRUE;
}

BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
  // The z-order is kept, and a FALSE bRepaint becomes SWP_NOREDRAW.
  const UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0 : SWP_NOREDRAW);
  return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight, flags);
}

BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
  Window* window = findWindow(hWnd);
  if (window == nullptr || window == &platform::desktop()) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const bool wasVisible = (window->style & WS_VISIBLE) != 0;
  const bool show = nCmdShow != SW_HIDE;
  // Only a top-level window shown with a command other than the three no-activate ones is
  // activated, and it is first raised to the top of the desktop's children.
  const bool activate = show && platform::isTopLevel(*window) && nCmdShow != SW_SHOWNA &&
                        nCmdShow != SW_SHOWNOACTIVATE && nCmdShow != SW_SHOWMINNOACTIVE;
  if (activate) platform::placeBelow(*window, nullptr);
  // When the window is already in the requested state, neither WM_SHOWWINDOW nor a position change
  // is sent, though a top-level window may still be raised and activated. The previous visibility
  // is returned either way.
  if (show == wasVisible) {
    if (activate) platform::activateWindow(hWnd, WA_ACTIVE);
    return wasVisible;
  }
  SendMessageA(hWnd, WM_SHOWWINDOW, show, 0);
  // The WM_SHOWWINDOW handler may have destroyed the window; then nothing more is done.
  if (findWindow(hWnd) != window) return wasVisible;
  // Visibility changes through SetWindowPos so that the exposure, the redraw and the WM_WINDOWPOS*
  // messages all happen.
  SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                   (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
  if (show && activate && findWindow(hWnd) == window) {
    platform::activateWindow(hWnd, WA_ACTIVE);
  }
  return wasVisible;
}

BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
  Window* window = findWindow(hWnd);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  const bool wasDisabled = (window->style & WS_DISABLED) != 0;
  // When nothing would change, the function returns at once without WM_ENABLE. Any nonzero bEnable
  // counts as TRUE here.
  if (wasDisabled == !bEnable) return wasDisabled;
  // Focus is dropped while the window is still enabled.
  if (!bEnable) platform::dropFocusOf(hWnd);
  // XOR flips the bit; the early return guarantees that the bit differs from the request.
  window->style ^= WS_DISABLED;
  SendMessageA(hWnd, WM_ENABLE, bEnable ? TRUE : FALSE, 0);
  return wasDisabled;
}
