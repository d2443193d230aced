/*
 * Builds the page's RGBA picture from the visible top-level windows that have drawn. It finds
 * their bounding rectangle, allocates a transparent buffer of that size, then copies each window's
 * surface in z-order from the bottom up, so a higher window overwrites a lower one where they
 * overlap.
 */
#include "platform/hosts/browser/page_picture.h"

#include <algorithm>

#include "platform/hosts/host.h"

namespace platform {
namespace {

// The shown top-level windows from the bottom of the z-order up.
std::vector<HWND> shownWindowsBottomFirst() {
  std::vector<HWND> windows;
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (IsWindowVisible(window) && windowSurface(window) != nullptr) windows.push_back(window);
  }
  // GetWindow walks from the top window down, so the list is reversed to copy the topmost window
  // last.
  return {windows.rbegin(), windows.rend()};
}

void copyWindow(const Framebuffer& surface, const RECT& place, PagePicture& picture) {
  const int width = picture.area.right - picture.area.left;
  const int left = place.left - picture.area.left;
  const int top = place.top - picture.area.top;
  // Takes the smaller of the surface and the window rectangle, so a copy never reads past the
  // surface or writes past the window's place.
  const int shownWidth = std::min<int>(surface.width(), place.right - place.left);
  const int shownHeight = std::min<int>(surface.height(), place.bottom - place.top);
  for (int y = 0; y < shownHeight; ++y) {
    for (int x = 0; x < shownWidth; ++x) {
      const std::uint32_t pixel = surface.pixel(x, y);
      std::uint8_t* out = &picture.rgba[(std::size_t(top + y) * width + (left + x)) * 4];
      // Bits 16 to 23, 8 to 15 and 0 to 7 of the pixel become the R, G and B bytes; alpha 255
      // makes a window's pixels opaque.
      out[0] = std::uint8_t(pixel >> 16);
      out[1] = std::uint8_t(pixel >> 8);
      out[2] = std::uint8_t(pixel);
      out[3] = 0xFF;
    }
  }
}

}  // namespace

PagePicture composePagePicture() {
  PagePicture picture;
  const std::vector<HWND> windows = shownWindowsBottomFirst();
  for (const HWND window : windows) {
    RECT place;
    GetWindowRect(window, &place);
    // The area starts empty, and UnionRect of an empty rectangle gives the other one: windows at
    // (100,50)-(300,250) and (200,100)-(500,400) give (100,50)-(500,400), 400 by 350.
    UnionRect(&picture.area, &picture.area, &place);
  }
  const int width = picture.area.right - picture.area.left;
  const int height = picture.area.bottom - picture.area.top;
  // Zeroed bytes give alpha 0 wherever no window covers the area.
  picture.rgba.assign(std::size_t(width) * std::size_t(height) * 4, 0);
  for (const HWND window : windows) {
    RECT place;
    GetWindowRect(window, &place);
    copyWindow(*windowSurface(window), place, picture);
  }
  return picture;
}

}  // namespace platform
