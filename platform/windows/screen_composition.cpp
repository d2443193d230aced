/*
 * Builds the screen's picture on demand from the desktop colour and the surfaces of visible
 * top-level windows, each copied at its screen position relative to the requested area;
 * screenPixel composes a single pixel.
 */
#include "platform/windows/screen_composition.h"

#include "platform/hosts/host.h"
#include "platform/pixels/region.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

RECT screenBounds() {
  const SIZE size = currentHost().screenSize();
  return {0, 0, size.cx, size.cy};
}

bool isShownTopLevel(const Window& window) {
  return (window.style & WS_VISIBLE) != 0;
}

}  // namespace

Framebuffer composeScreen(const RECT& area) {
  const RECT wanted = intersection(area, screenBounds());
  if (rectIsEmpty(wanted)) return Framebuffer(0, 0);
  Framebuffer picture(wanted.right - wanted.left, wanted.bottom - wanted.top);
  picture.fill(Region(picture.bounds()), picture.bounds(), GetSysColor(COLOR_DESKTOP));
  const std::vector<Window*>& topLevel = desktop().children;
  // The list runs topmost first, so going from the back paints the lowest window first and the
  // topmost over it.
  for (auto window = topLevel.rbegin(); window != topLevel.rend(); ++window) {
    if (!isShownTopLevel(**window)) continue;
    const RECT outer = windowRectOnScreen(**window);
    if (const Framebuffer* surface = (*window)->surface.get()) {
      // A window at (100, 50) with the area starting at (90, 40) lands at (10, 10) in the picture.
      picture.copyFrom(*surface, outer.left - wanted.left, outer.top - wanted.top);
    } else {
      const RECT place = offsetBy(outer, -wanted.left, -wanted.top);
      picture.fill(Region(picture.bounds()), place, RGB(0, 0, 0));
    }
  }
  return picture;
}

COLORREF screenPixel(int x, int y) {
  const Framebuffer picture = composeScreen({x, y, x + 1, y + 1});
  // A point off the screen gives a 0 by 0 picture and so CLR_INVALID.
  return picture.width() == 0 ? CLR_INVALID : colorrefFromPixel(picture.pixel(0, 0));
}

}  // namespace platform
