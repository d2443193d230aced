// Keyboard focus, activation and mouse capture: which window receives the keys, which top-level
// window is in front of the user, and which window gets the mouse while a button is held.
#include "platform/windows/focus.h"

#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// The three input owners, shared by every function here; null means no window holds that input.
struct InputOwners {
  HWND focus = nullptr;
  HWND active = nullptr;
  HWND capture = nullptr;
};

InputOwners& owners() {
  static InputOwners current;
  return current;
}

HWND rootOf(HWND handle) {
  const Window* window = findWindow(handle);
  // Climbs parents until a top-level window or one without a parent is reached; an unknown handle
  // gives null.
  while (window != nullptr && window->parent != nullptr && !isTopLevel(*window)) {
    window = window->parent;
  }
  return window == nullptr ? nullptr : window->handle;
}

bool isSelfOrInside(HWND candidate, HWND window) {
  // Covers the window and all its descendants, so destroying a parent also takes the focus or
  // capture from a child inside it.
  return candidate != nullptr && (candidate == window || IsChild(window, candidate));
}

bool canBeActivated(const Window* window) {
  return window != nullptr && (window->style & WS_VISIBLE) && !(window->style & WS_DISABLED) &&
         !window->destroying;
}

}  // namespace

void activateWindow(HWND window, WORD how) {
  const HWND old = owners().active;
  if (old == window) return;
  // The new owner is stored before either message goes out, so a WM_ACTIVATE handler that asks
  // GetActiveWindow already sees it.
  owners().active = window;
  if (old != nullptr && findWindow(old) != nullptr) {
    SendMessageA(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(window));
  }
  if (window != nullptr) {
    SendMessageA(window, WM_ACTIVATE, MAKEWPARAM(how, 0), reinterpret_cast<LPARAM>(old));
  }
}

void releaseInputBefore(Window& window) {
  if (isSelfOrInside(owners().focus, window.handle)) SetFocus(nullptr);
  if (isSelfOrInside(owners().capture, window.handle)) owners().capture = nullptr;
  if (owners().active == window.handle) owners().active = nullptr;
}

void activateAfterDestruction(HWND owner) {
  // Another window became active meanwhile, so nothing is chosen.
  if (owners().active != nullptr) return;
  if (canBeActivated(findWindow(owner))) {
    activateWindow(owner, WA_ACTIVE);
    return;
  }
  // Otherwise the first top-level window, in the desktop's child order, that is visible, enabled
  // and not being destroyed.
  for (const Window* window : desktop().children) {
    if (canBeActivated(window)) {
      activateWindow(window->handle, WA_ACTIVE);
      return;
    }
  }
}

void dropFocusOf(HWND window) {
  if (owners().focus == window) SetFocus(nullptr);
}

}  // namespace platform

using platform::owners;

// The focus may go to any window; the top-level window around it becomes the active one first.
HWND WINAPI SetFocus(HWND hWnd) {
  const HWND previous = owners().focus;
  if (hWnd != nullptr) {
    if (platform::findWindow(hWnd) == nullptr) {
      SetLastError(ERROR_INVALID_WINDOW_HANDLE);
      return nullptr;
    }
    const HWND root = platform::rootOf(hWnd);
    // The top-level window around the target is activated first, so its WM_ACTIVATE arrives before
    // WM_SETFOCUS; DefWindowProc's activation may itself call SetFocus on it.
    if (owners().active != root) platform::activateWindow(root, WA_ACTIVE);
  }
  if (owners().focus == hWnd) return previous;
  const HWND old = owners().focus;
  owners().focus = hWnd;
  if (old != nullptr && platform::findWindow(old) != nullptr) {
    SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
  }
  // A WM_KILLFOCUS handler may have moved the focus elsewhere; then the target is not told it got
  // it.
  if (hWnd != nullptr && owners().focus == hWnd) {
    SendMessageA(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
  return previous;
}

HWND WINAPI GetFocus(void) {
  return owners().focus;
}

HWND WINAPI GetActiveWindow(void) {
  return owners().active;
}

// The window that loses the capture is told, with the one that takes it.
HWND WINAPI SetCapture(HWND hWnd) {
  const HWND previous = owners().capture;
  // An unknown handle clears the capture instead of taking it.
  owners().capture = platform::findWindow(hWnd) != nullptr ? hWnd : nullptr;
  // The losing window gets the new owner in lParam; setting the same window again sends nothing.
  if (previous != nullptr && previous != owners().capture) {
    SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(owners().capture));
  }
  return previous;
}

BOOL WINAPI ReleaseCapture(void) {
  SetCapture(nullptr);
  return TRUE;
}

HWND WINAPI GetCapture(void) {
  return owners().capture;
}
