/*
 * Keeps each window's pending update region, erase flag and frame flag, and turns them into
 * WM_NCPAINT, WM_ERASEBKGND and WM_PAINT and into device contexts clipped to what the window may
 * draw. invalidateClient and InvalidateRect or RedrawWindow add to that state, ValidateRect and
 * BeginPaint take it away, and paintSubtree sends the messages. Clips are screen regions from
 * visibleRegion, while update regions stay in client coordinates until updateRegionContext moves
 * them. Contexts made here go back through ReleaseDC, which presents their pixels before deleting
 * them.
 */
#include "platform/windows/paint_cycle.h"

#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/hosts/host.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// A top-level window draws on its own surface, so neither the screen's edges nor the other
// top-level windows cut what it may draw.
void clipToAncestors(const Window& window, Region& region) {
  // The walk stops at the top-level window, so neither its own rect nor the screen cuts. Earlier
  // siblings in the parent's list are above in the z-order, so only those are subtracted, and only
  // when the window at that step has WS_CLIPSIBLINGS.
  for (const Window* w = &window; w->parent != nullptr && !isTopLevel(*w); w = w->parent) {
    const Window& parent = *w->parent;
    const POINT origin = clientOriginOnScreen(parent);
    region.intersect(offsetBy(clientRect(parent), origin.x, origin.y));
    if ((w->style & WS_CLIPSIBLINGS) == 0) continue;
    for (const Window* sibling : parent.children) {
      if (sibling == w) break;
      if (sibling->style & WS_VISIBLE) region.subtract(windowRectOnScreen(*sibling));
    }
  }
}

bool includesChildren(const Window& window, UINT flags) {
  if (flags & RDW_ALLCHILDREN) return true;
  if (flags & RDW_NOCHILDREN) return false;
  return (window.style & WS_CLIPCHILDREN) == 0;
}

bool needsPaint(const Window& window) {
  return isShownOnScreen(window) && (window.framePending || !window.update.empty());
}

void collectNeedingPaint(Window& root, std::vector<HWND>& windows) {
  if (needsPaint(root)) windows.push_back(root.handle);
  // Parents come before children, and children run from the back of the list, the lowest, to the
  // front, so upper windows paint last and end on top.
  for (auto child = root.children.rbegin(); child != root.children.rend(); ++child) {
    collectNeedingPaint(**child, windows);
  }
}

// A device context on the window's client area that draws only inside its update region.
HDC updateRegionContext(const Window& window) {
  // The DC origin is the client origin, so drawing at (0, 0) lands on the client area's top-left.
  Region clip = visibleRegion(window, true);
  Region update = window.update;
  const POINT origin = clientOriginOnScreen(window);
  update.offset(origin.x, origin.y);
  clip.intersect(update);
  return createDeviceContext(window.handle, origin, std::move(clip));
}

}  // namespace

// Same order as collectNeedingPaint, so this is the first window paintSubtree would paint.
Window* firstNeedingPaint(Window& root) {
  if (needsPaint(root)) return &root;
  for (auto child = root.children.rbegin(); child != root.children.rend(); ++child) {
    if (Window* found = firstNeedingPaint(**child)) return found;
  }
  return nullptr;
}

Region visibleRegion(const Window& window, bool clientOnly) {
  if (!isShownOnScreen(window)) return {};
  RECT base = windowRectOnScreen(window);
  if (clientOnly) {
    const POINT origin = clientOriginOnScreen(window);
    base = offsetBy(clientRect(window), origin.x, origin.y);
  }
  Region region(base);
  clipToAncestors(window, region);
  // Children are taken out only of the client-area region; a whole-window region keeps them.
  if (clientOnly && (window.style & WS_CLIPCHILDREN)) {
    for (const Window* child : window.children) {
      if (child->style & WS_VISIBLE) region.subtract(windowRectOnScreen(*child));
    }
  }
  return region;
}

void invalidateClient(Window& window, const RECT* area, bool erase, UINT flags) {
  const RECT whole = clientRect(window);
  // Example: with a 100 by 50 client area, {80, 40, 120, 90} becomes {80, 40, 100, 50}.
  const RECT changed = area == nullptr ? whole : intersection(*area, whole);
  // A given area wholly outside the client rect changes nothing, neither the frame flag nor the
  // children.
  if (rectIsEmpty(changed) && area != nullptr) return;
  if (flags & RDW_FRAME) window.framePending = true;
  if (!rectIsEmpty(changed)) {
    window.update.add(changed);
    // The erase request sticks until BeginPaint, GetUpdateRect or ValidateRect clears it.
    window.erasePending = window.erasePending || erase;
  }
  if (!includesChildren(window, flags)) return;
  for (Window* child : window.children) {
    if (rectIsEmpty(intersection(child->rect, changed))) continue;
    const RECT inner = clientRectInWindow(*child);
    // Moves changed into the child's client coordinates: for a child at (10, 20) whose client area
    // starts 2 pixels in, {0, 0, 50, 50} becomes {-12, -22, 38, 28}, which the child then cuts to
    // its own client rect.
    const RECT childArea =
        offsetBy(changed, -(child->rect.left + inner.left), -(child->rect.top + inner.top));
    const bool touchesFrame = !rectIsEmpty(nonClientInsets(*child));
    // The flags pass down unchanged, so RDW_ALLCHILDREN reaches every level; a child with a
    // non-client area also gets RDW_FRAME.
    invalidateClient(*child, &childArea, erase, flags | (touchesFrame ? RDW_FRAME : 0));
  }
}

void exposeInParent(Window& parent, const RECT& area) {
  invalidateClient(parent, &area, true, RDW_ALLCHILDREN | RDW_FRAME);
}

void paintSubtree(Window& root) {
  std::vector<HWND> waiting;
  // Handles are collected first and looked up again, since a handler may destroy windows or
  // validate others before their turn.
  collectNeedingPaint(root, waiting);
  for (const HWND handle : waiting) {
    Window* window = findWindow(handle);
    if (window == nullptr || !needsPaint(*window)) continue;
    if (window->update.empty()) {
      // The flag is cleared before sending so the window is not framed twice; with an update
      // region, BeginPaint handles the frame instead.
      window->framePending = false;
      SendMessageA(handle, WM_NCPAINT, 1, 0);
    } else {
      SendMessageA(handle, WM_PAINT, 0, 0);
    }
  }
}

}  // namespace platform

using platform::findWindow;

BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
  if (hWnd == nullptr) {
    return RedrawWindow(nullptr, nullptr, nullptr,
                        RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
  }
  platform::Window* window = findWindow(hWnd);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  // With no RDW flags, children are included only when the window does not clip them.
  platform::invalidateClient(*window, lpRect, bErase != FALSE, 0);
  return TRUE;
}

// Takes the rectangle (all of the client area without one) out of the update region.
BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
  platform::Window* window = findWindow(hWnd);
  if (window == nullptr) return FALSE;
  if (lpRect == nullptr) {
    // Only the whole-area form clears the frame flag; a rectangle is subtracted in client
    // coordinates.
    window->update = {};
    window->framePending = false;
  } else {
    window->update.subtract(*lpRect);
  }
  if (window->update.empty()) window->erasePending = false;
  return TRUE;
}

// The bounds of the update region. Asked to erase, it has a background that waits for erasing
// erased now, as BeginPaint would.
BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
  platform::Window* window = findWindow(hWnd);
  if (window == nullptr) return FALSE;
  if (bErase && window->erasePending && !window->update.empty()) {
    const HDC dc = platform::updateRegionContext(*window);
    // A nonzero WM_ERASEBKGND result means the background was erased; otherwise the request waits
    // for BeginPaint.
    if (SendMessageA(hWnd, WM_ERASEBKGND, WPARAM(dc), 0) != 0) window->erasePending = false;
    ReleaseDC(hWnd, dc);
  }
  if (lpRect != nullptr) *lpRect = window->update.bounds();
  return !window->update.empty();
}

// No region can be made with this API, so a region handle names nothing.
BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
  platform::Window* window = hWnd == nullptr ? &platform::desktop() : findWindow(hWnd);
  if (window == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  if (hrgnUpdate != nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Invalidation runs before validation and both before painting, so RDW_UPDATENOW sees both
  // results; RDW_ERASENOW paints the whole subtree too.
  if (flags & RDW_INVALIDATE) {
    platform::invalidateClient(*window, lprcUpdate, (flags & RDW_ERASE) != 0, flags);
  }
  if (flags & RDW_VALIDATE) ValidateRect(hWnd, lprcUpdate);
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) platform::paintSubtree(*window);
  return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hWnd) {
  platform::Window* window = findWindow(hWnd);
  if (window == nullptr) return FALSE;
  platform::paintSubtree(*window);
  return TRUE;
}

HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
  platform::Window* window = findWindow(hWnd);
  if (window == nullptr || lpPaint == nullptr) return nullptr;
  // The frame is painted before the client DC is made, so client drawing lands over it.
  if (window->framePending) {
    window->framePending = false;
    SendMessageA(hWnd, WM_NCPAINT, 1, 0);
  }
  *lpPaint = {};
  // The DC is built from the update region before it is cleared; clearing it before the handler
  // draws lets invalidation during painting start a new region.
  lpPaint->hdc = platform::updateRegionContext(*window);
  lpPaint->rcPaint = window->update.bounds();
  window->update = {};
  const bool erase = std::exchange(window->erasePending, false);
  // fErase ends true only when erasing was pending and WM_ERASEBKGND returned 0, leaving the
  // background to the painter.
  lpPaint->fErase = erase && SendMessageA(hWnd, WM_ERASEBKGND, WPARAM(lpPaint->hdc), 0) == 0;
  return lpPaint->hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* lpPaint) {
  if (lpPaint == nullptr) return FALSE;
  ReleaseDC(nullptr, lpPaint->hdc);
  return TRUE;
}

HDC WINAPI GetDC(HWND hWnd) {
  // The screen's DC covers every window on it.
  if (hWnd == nullptr) {
    const SIZE screen = platform::currentHost().screenSize();
    return platform::createDeviceContext(nullptr, {0, 0},
                                         platform::Region({0, 0, screen.cx, screen.cy}));
  }
  const platform::Window* window = findWindow(hWnd);
  if (window == nullptr) return nullptr;
  return platform::createDeviceContext(window->handle, platform::clientOriginOnScreen(*window),
                                       platform::visibleRegion(*window, true));
}

HDC WINAPI GetWindowDC(HWND hWnd) {
  const platform::Window* window = hWnd == nullptr ? &platform::desktop() : findWindow(hWnd);
  if (window == nullptr) return nullptr;
  // The origin is the window's top-left, so frame code draws in window coordinates.
  const RECT outer = platform::windowRectOnScreen(*window);
  return platform::createDeviceContext(window->handle, {outer.left, outer.top},
                                       platform::visibleRegion(*window, false));
}

int WINAPI ReleaseDC(HWND, HDC hDC) {
  const platform::DeviceContext* dc = platform::findDeviceContext(hDC);
  if (dc == nullptr) return 0;
  platform::presentContext(*dc);
  platform::deleteDeviceContext(hDC);
  return 1;
}
