/*
 * Keeps every window in a handle table and links them into a tree rooted at the desktop, whose
 * record is made on first use and resized to the host screen on each desktop() call. Creating a
 * window adds its record to the table and attaches it at the top of the parent's children;
 * releasing it detaches the record and removes it. The geometry helpers turn a rectangle stored in
 * parent client coordinates into client areas and screen positions by recursing up the parent
 * chain.
 */
#include "platform/windows/window_tree.h"

#include <algorithm>
#include <cassert>
#include <memory>

#include "platform/hosts/host.h"
#include "platform/process/handle_table.h"
#include "platform/windows/nonclient_frame.h"

namespace platform {
namespace {

HandleTable<Window, HWND>& table() {
  static HandleTable<Window, HWND> windows(0x10010);
  return windows;
}

LRESULT CALLBACK desktopWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_ERASEBKGND fills the client area with the desktop colour and returns 1 to report the
  // background erased; every other message goes to DefWindowProcA.
  if (message == WM_ERASEBKGND) {
    RECT area;
    GetClientRect(window, &area);
    FillRect(reinterpret_cast<HDC>(wParam), &area, GetSysColorBrush(COLOR_DESKTOP));
    return 1;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

Window* findWindow(HWND handle) {
  return table().find(handle);
}

Window& desktop() {
  // This class lives outside the registry, so findWindowClass cannot find it and UnregisterClassA
  // cannot remove it.
  static WindowClass desktopClass{"#32769", 0, desktopWindowProc};
  static Window* root = nullptr;
  if (root == nullptr) {
    auto window = std::make_unique<Window>();
    window->windowClass = &desktopClass;
    window->procedure = desktopWindowProc;
    window->style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN;
    root = window.get();
    root->handle = table().add(std::move(window));
  }
  // The rectangle is refreshed on every call, so a change of screen size shows on the next use.
  const SIZE screen = currentHost().screenSize();
  root->rect = {0, 0, screen.cx, screen.cy};
  return *root;
}

Window* createWindowRecord(const WindowClass& windowClass, Window& parent) {
  auto window = std::make_unique<Window>();
  window->windowClass = &windowClass;
  window->procedure = windowClass.procedure;
  Window* created = window.get();
  // The table now owns the record; the raw pointer stays valid until releaseWindowRecord removes
  // it.
  created->handle = table().add(std::move(window));
  attachToParent(*created, parent);
  return created;
}

void releaseWindowRecord(Window& window) {
  // The children must be released first, as destroyTree does, or they would keep pointing at a
  // freed parent.
  assert(window.children.empty());
  detachFromParent(window);
  table().remove(window.handle);
}

bool classInUse(const WindowClass& windowClass) {
  return table().any([&](const Window& window) { return window.windowClass == &windowClass; });
}

void detachFromParent(Window& window) {
  if (window.parent == nullptr) return;
  std::erase(window.parent->children, &window);
  window.parent = nullptr;
}

void attachToParent(Window& window, Window& parent) {
  detachFromParent(window);
  window.parent = &parent;
  parent.children.insert(parent.children.begin(), &window);
}

void placeBelow(Window& window, Window* after) {
  assert(window.parent != nullptr);
  auto& siblings = window.parent->children;
  std::erase(siblings, &window);
  auto position = siblings.begin();
  if (after != nullptr) {
    position = std::find(siblings.begin(), siblings.end(), after);
    // An after that is not among the siblings puts the window at the bottom.
    position = position == siblings.end() ? siblings.end() : position + 1;
  }
  siblings.insert(position, &window);
}

bool isTopLevel(const Window& window) {
  return window.parent == &desktop();
}

Window* topLevelOf(Window& window) {
  Window* w = &window;
  while (w->parent != nullptr && !isTopLevel(*w)) w = w->parent;
  return w->parent == nullptr ? nullptr : w;
}

bool isShownOnScreen(const Window& window) {
  for (const Window* w = &window; w != nullptr; w = w->parent) {
    if ((w->style & WS_VISIBLE) == 0) return false;
  }
  return true;
}

RECT nonClientInsets(const Window& window) {
  // The root flag is true only for a window with no parent, that is, the desktop.
  return frameInsets(window.style, window.exStyle, window.parent == nullptr);
}

RECT clientRect(const Window& window) {
  const RECT inner = clientRectInWindow(window);
  return {0, 0, inner.right - inner.left, inner.bottom - inner.top};
}

RECT clientRectInWindow(const Window& window) {
  const RECT insets = nonClientInsets(window);
  const LONG width = window.rect.right - window.rect.left;
  const LONG height = window.rect.bottom - window.rect.top;
  RECT inner{insets.left, insets.top, width - insets.right, height - insets.bottom};
  // The clamp keeps the client area from being negative. For example, a window 10 wide with insets
  // of 8 on each side gets an empty area at left 8.
  inner.right = std::max(inner.left, inner.right);
  inner.bottom = std::max(inner.top, inner.bottom);
  return inner;
}

POINT clientOriginOnScreen(const Window& window) {
  const RECT outer = windowRectOnScreen(window);
  const RECT inner = clientRectInWindow(window);
  return {outer.left + inner.left, outer.top + inner.top};
}

RECT windowRectOnScreen(const Window& window) {
  // The desktop's rectangle is already in screen coordinates. Any other window adds its parent's
  // client origin, which recurses up to the desktop.
  if (window.parent == nullptr) return window.rect;
  const POINT origin = clientOriginOnScreen(*window.parent);
  return offsetBy(window.rect, origin.x, origin.y);
}

}  // namespace platform
