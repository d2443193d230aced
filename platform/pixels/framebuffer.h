#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

#include "platform/pixels/region.h"

namespace platform {

// A 32-bit picture, 0x00RRGGBB per pixel, row by row from the top. Every drawing operation
// takes the region it may touch, so windows never draw outside their visible parts.
class Framebuffer {
 public:
  Framebuffer(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  RECT bounds() const { return {0, 0, width_, height_}; }
  std::uint32_t pixel(int x, int y) const;
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }

  void fill(const Region& clip, const RECT& area, COLORREF color);
  // Mixes color into the pixel by coverage (0 leaves it, 255 replaces it).
  void blend(const Region& clip, int x, int y, COLORREF color, int coverage);
  // Mixes color into a box of pixels with its top-left corner at (x, y), each by its byte of
  // `coverage` (width × height, row by row): a glyph.
  void blendCoverage(const Region& clip, int x, int y, int width, int height,
                     const unsigned char* coverage, COLORREF color);
  // Draws a straight-alpha 0xAARRGGBB image with its top-left corner at (x, y).
  void drawImage(const Region& clip, int x, int y, int width, int height,
                 const std::uint32_t* argb);
  // Copies the source picture with its top-left corner at (x, y), as far as both reach.
  void copyFrom(const Framebuffer& source, int x, int y);

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

std::uint32_t pixelFromColorref(COLORREF color);
COLORREF colorrefFromPixel(std::uint32_t pixel);

}  // namespace platform
