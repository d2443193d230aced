/*
 * Draws filled and outlined rectangles, a smooth-edged disc and a one-pixel diagonal cross onto a
 * device context's surface, in that context's coordinates. Rectangles go through fillInContext;
 * the disc blends each pixel itself, offset by the context's origin and limited by its clip. An
 * unknown DC draws nothing.
 */
#include "platform/gdi/shapes.h"

#include <cmath>

#include "platform/gdi/device_context.h"

namespace platform {

void fillRectangle(HDC dc, const RECT& rect, COLORREF color) {
  if (const DeviceContext* context = findDeviceContext(dc)) fillInContext(*context, rect, color);
}

void frameRectangle(HDC dc, const RECT& rect, COLORREF color) {
  // Top and bottom strips span the full width, the sides the full height, so each corner pixel is
  // filled twice with the same colour.
  fillRectangle(dc, {rect.left, rect.top, rect.right, rect.top + 1}, color);
  fillRectangle(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
  fillRectangle(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, color);
  fillRectangle(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

// Coverage is the share of a 4 × 4 grid of sample points inside the circle.
void fillDisc(HDC dc, double centreX, double centreY, double radius, COLORREF color) {
  const DeviceContext* context = findDeviceContext(dc);
  if (context == nullptr || context->surface == nullptr) return;
  // Pixel bounds of the disc: centre 5.5 with radius 2 gives columns 3 to 7.
  const int left = int(std::floor(centreX - radius));
  const int top = int(std::floor(centreY - radius));
  const int right = int(std::ceil(centreX + radius));
  const int bottom = int(std::ceil(centreY + radius));
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      int inside = 0;
      for (int sample = 0; sample < 16; ++sample) {
        // Samples sit at 1/8, 3/8, 5/8 and 7/8 of the pixel in each direction.
        const double dx = x + (sample % 4 + 0.5) / 4 - centreX;
        const double dy = y + (sample / 4 + 0.5) / 4 - centreY;
        if (dx * dx + dy * dy <= radius * radius) ++inside;
      }
      // Coverage is scaled to 0 to 255: 8 of 16 samples inside gives 127.
      context->surface->blend(context->clip, context->origin.x + x, context->origin.y + y, color,
                              inside * 255 / 16);
    }
  }
}

void drawCross(HDC dc, const RECT& box, COLORREF color) {
  // Only the width is used; each step sets one pixel on each diagonal, and for an odd size the
  // middle pixel is set twice.
  const int size = box.right - box.left;
  for (int i = 0; i < size; ++i) {
    fillRectangle(dc, {box.left + i, box.top + i, box.left + i + 1, box.top + i + 1}, color);
    fillRectangle(dc, {box.right - 1 - i, box.top + i, box.right - i, box.top + i + 1}, color);
  }
}

}  // namespace platform
