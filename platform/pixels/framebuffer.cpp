/*
 * Holds a picture of packed 0x00RRGGBB pixels and draws into it only where a clip region allows.
 * Each drawing step cuts its target to the clip and to the picture's own bounds, so points off the
 * picture are dropped, and every partial coverage goes through one rounding mix.
 */
#include "platform/pixels/framebuffer.h"

#include <algorithm>

namespace platform {

// COLORREF keeps red in the low byte while the picture wants it high: RGB(0x12, 0x34, 0x56) is
// 0x00563412 as a COLORREF and becomes 0x00123456 here.
std::uint32_t pixelFromColorref(COLORREF color) {
  return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

COLORREF colorrefFromPixel(std::uint32_t pixel) {
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

Framebuffer::Framebuffer(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, 0) {}

std::uint32_t Framebuffer::pixel(int x, int y) const {
  // Reads outside the picture give 0, black, instead of touching the vector.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[std::size_t(y) * width_ + x];
}

void Framebuffer::fill(const Region& clip, const RECT& area, COLORREF color) {
  const std::uint32_t value = pixelFromColorref(color);
  Region parts = clip;
  parts.intersect(area);
  parts.intersect(bounds());
  // The first row is filled, the others copied from it: a copy of whole rows is what the C
  // library does fastest.
  for (const RECT& part : parts.rects()) {
    const std::uint32_t* first = &pixels_[std::size_t(part.top) * width_ + part.left];
    const std::size_t length = std::size_t(part.right - part.left);
    std::fill_n(&pixels_[std::size_t(part.top) * width_ + part.left], length, value);
    for (int y = part.top + 1; y < part.bottom; ++y) {
      std::copy_n(first, length, &pixels_[std::size_t(y) * width_ + part.left]);
    }
  }
}

namespace {
std::uint32_t mix(std::uint32_t under, std::uint32_t over, int coverage) {
  std::uint32_t result = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const int a = (under >> shift) & 0xFF;
    const int b = (over >> shift) & 0xFF;
    // Each channel is a weighted average rounded to nearest: under 0, over 255, coverage 128 gives
    // (0 + 32640 + 127) / 255 = 128.
    result |= std::uint32_t((a * (255 - coverage) + b * coverage + 127) / 255) << shift;
  }
  return result;
}
}  // namespace

void Framebuffer::blend(const Region& clip, int x, int y, COLORREF color, int coverage) {
  // Coverage above 255 is held to 255 below; zero or less, or a point off the picture, leaves the
  // pixel as it was.
  if (coverage <= 0 || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  if (!clip.contains(x, y)) return;
  std::uint32_t& target = pixels_[std::size_t(y) * width_ + x];
  target = mix(target, pixelFromColorref(color), std::min(coverage, 255));
}

// Walks the clip's rectangles, which never overlap, rather than asking the clip about every
// pixel: a line of text is thousands of pixels.
void Framebuffer::blendCoverage(const Region& clip, int x, int y, int width, int height,
                                const unsigned char* coverage, COLORREF color) {
  const std::uint32_t value = pixelFromColorref(color);
  // Each clip rectangle is cut to this box, so row - y and column - x stay inside the coverage
  // array; a rectangle that misses it leaves the loops without a turn.
  const RECT box = intersection({x, y, x + width, y + height}, bounds());
  for (const RECT& clipPart : clip.rects()) {
    const RECT part = intersection(clipPart, box);
    for (int row = part.top; row < part.bottom; ++row) {
      const unsigned char* from = coverage + std::size_t(row - y) * width;
      std::uint32_t* to = &pixels_[std::size_t(row) * width_];
      for (int column = part.left; column < part.right; ++column) {
        const int amount = from[column - x];
        if (amount == 0) continue;
        to[column] = amount >= 255 ? value : mix(to[column], value, amount);
      }
    }
  }
}

void Framebuffer::drawImage(const Region& clip, int x, int y, int width, int height,
                            const std::uint32_t* argb) {
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const std::uint32_t source = argb[std::size_t(row) * width + column];
      const COLORREF color = colorrefFromPixel(source & 0xFFFFFF);
      // The top byte is the alpha and serves as the coverage, so alpha 0 leaves the pixel and 255
      // replaces it.
      blend(clip, x + column, y + row, color, int(source >> 24));
    }
  }
}

void Framebuffer::copyFrom(const Framebuffer& source, int x, int y) {
  // Where the source lands, cut to this picture; for x = -3 the target starts at column 0 and
  // reads from source column 3.
  const RECT target = intersection(offsetBy(source.bounds(), x, y), bounds());
  for (int row = target.top; row < target.bottom; ++row) {
    const std::uint32_t* from =
        &source.pixels_[std::size_t(row - y) * source.width_ + (target.left - x)];
    std::copy(from, from + (target.right - target.left),
              &pixels_[std::size_t(row) * width_ + target.left]);
  }
}

}  // namespace platform
