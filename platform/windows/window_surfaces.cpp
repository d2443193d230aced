/*
 * Gives each top-level window a framebuffer that is made lazily and sized to its window, and lets
 * hosts look it up by handle.
 */
#include "platform/windows/window_surfaces.h"

#include <algorithm>
#include <memory>

#include "platform/hosts/host.h"
#include "platform/windows/window_tree.h"

namespace platform {

Framebuffer& surfaceOf(Window& topLevel) {
  // Both sizes are at least 1, so an empty or inverted rectangle still gets a 1×1 surface.
  const int width = std::max(1, int(topLevel.rect.right - topLevel.rect.left));
  const int height = std::max(1, int(topLevel.rect.bottom - topLevel.rect.top));
  std::unique_ptr<Framebuffer>& surface = topLevel.surface;
  if (surface == nullptr || surface->width() != width || surface->height() != height) {
    auto resized = std::make_unique<Framebuffer>(width, height);
    // The overlapping top-left area of the old pixels is carried over.
    if (surface != nullptr) resized->copyFrom(*surface, 0, 0);
    surface = std::move(resized);
  }
  return *surface;
}

const Framebuffer* windowSurface(HWND topLevel) {
  const Window* window = findWindow(topLevel);
  return window == nullptr ? nullptr : window->surface.get();
}

}  // namespace platform
