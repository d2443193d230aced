#pragma once

#include <memory>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/pixels/framebuffer.h"
#include "platform/pixels/region.h"
#include "platform/windows/window_class.h"

namespace platform {

// One window. The window manager owns its place in the tree, its geometry, its state flags and
// its pending paint; what a window shows and how it reacts is its window procedure's business.
struct Window {
  HWND handle = nullptr;
  const WindowClass* windowClass = nullptr;
  WNDPROC procedure = nullptr;
  Window* parent = nullptr;
  HWND owner = nullptr;           // Top-level windows only: the window that owns this one.
  std::vector<Window*> children;  // In z-order, topmost first.
  RECT rect{};                    // The window rectangle in the parent's client coordinates.
  DWORD style = 0;
  DWORD exStyle = 0;
  LONG_PTR id = 0;
  LONG_PTR userData = 0;
  HINSTANCE instance = nullptr;
  std::string text;  // Kept by DefWindowProcA; controls may keep their own.
  HICON bigIcon = nullptr;
  HICON smallIcon = nullptr;
  Region update;  // The update region, in client coordinates.
  bool erasePending = false;
  bool framePending = false;
  bool destroying = false;
  // Top-level windows only: the pixels the window and its children draw into, made when it
  // first draws (window_surfaces.h).
  std::unique_ptr<Framebuffer> surface;
};

// The window behind a handle, or null for a handle that names no live window.
Window* findWindow(HWND handle);
// The desktop: the root of the tree, as large as the host's screen.
Window& desktop();
Window* createWindowRecord(const WindowClass& windowClass, Window& parent);
// Forgets a window whose children are already gone.
void releaseWindowRecord(Window& window);
bool classInUse(const WindowClass& windowClass);

void detachFromParent(Window& window);
// Puts window among its new parent's children, at the top of their z-order.
void attachToParent(Window& window, Window& parent);
// Moves window directly below `after` among its siblings, or to the top when after is null.
void placeBelow(Window& window, Window* after);

bool isTopLevel(const Window& window);
// The top-level window that window is or lies in; null for the desktop.
Window* topLevelOf(Window& window);
// Visible, and every ancestor up to the desktop visible too.
bool isShownOnScreen(const Window& window);
// Offsets of the client area inside the window rectangle, from the styles.
RECT nonClientInsets(const Window& window);
RECT clientRect(const Window& window);          // In client coordinates: (0, 0) at top left.
RECT clientRectInWindow(const Window& window);  // Relative to the window rectangle's corner.
POINT clientOriginOnScreen(const Window& window);
RECT windowRectOnScreen(const Window& window);

}  // namespace platform
