/*
 * Copies a rectangle of a 32-bit picture, whose pitch counts pixels, into an SDL surface at a
 * given point. SDL_ConvertPixels converts it to the surface's format. With a factor above 1 each
 * pixel first becomes a factor × factor block in a temporary buffer.
 */
#include "platform/hosts/sdl/scaled_copy.h"

#include <algorithm>

namespace platform {

void enlargeArea(const std::uint32_t* picture, int pitch, const RECT& area, int factor,
                 std::vector<std::uint32_t>& enlarged) {
  const int width = int(area.right - area.left);
  const int height = int(area.bottom - area.top);
  const std::size_t rowLength = std::size_t(width) * std::size_t(factor);
  // A 3 × 2 area at factor 2 needs 6 × 4 = 24 pixels, row stride rowLength.
  enlarged.resize(rowLength * std::size_t(height) * std::size_t(factor));
  std::uint32_t* to = enlarged.data();
  for (int y = area.top; y < area.bottom; ++y) {
    // One enlarged row, then its copies below it.
    const std::uint32_t* from = picture + std::ptrdiff_t(y) * pitch + area.left;
    std::uint32_t* rowStart = to;
    for (int x = 0; x < width; ++x) to = std::fill_n(to, factor, from[x]);
    // Each source pixel is written factor times; the finished row is then repeated factor − 1
    // times below.
    for (int copy = 1; copy < factor; ++copy) to = std::copy_n(rowStart, rowLength, to);
  }
}

void copyEnlarged(const std::uint32_t* picture, int pitch, const RECT& area, int factor,
                  SDL_Surface* surface, SDL_Point at) {
  const int width = int(area.right - area.left) * factor;
  const int height = int(area.bottom - area.top) * factor;
  auto* to = static_cast<Uint8*>(surface->pixels) + at.y * surface->pitch +
             at.x * surface->format->BytesPerPixel;
  if (factor == 1) {
    // At factor 1 no buffer is made; the source pitch goes to SDL in bytes, pitch × 4.
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888,
                      picture + std::ptrdiff_t(area.top) * pitch + area.left, pitch * 4,
                      surface->format->format, to, surface->pitch);
    return;
  }
  std::vector<std::uint32_t> enlarged;
  enlargeArea(picture, pitch, area, factor, enlarged);
  // The buffer's rows are exactly width pixels long, so its byte pitch is width × 4.
  SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGB888, enlarged.data(), width * 4,
                    surface->format->format, to, surface->pitch);
}

}  // namespace platform
