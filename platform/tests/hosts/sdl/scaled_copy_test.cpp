// The enlargement of changed areas for a scaled desktop, and the mapping of places both ways.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/hosts/sdl/scale_mapping.h"
#include "platform/hosts/sdl/scaled_copy.h"

namespace {

using platform::ScaleMapping;

// A picture whose every pixel differs from every other, so that any misplaced one shows.
constexpr int kPictureWidth = 7;
constexpr int kPictureHeight = 5;
// Row-major and 7 wide, so pixel x,y is at index y*7+x. Each index adds 0x010101 to the base,
// reaching 0x324252 at index 34, so no byte carries into the next and the top byte stays zero.
std::vector<std::uint32_t> numberedPicture() {
  std::vector<std::uint32_t> picture(kPictureWidth * kPictureHeight);
  for (std::size_t index = 0; index < picture.size(); ++index) {
    picture[index] = 0x00102030u + std::uint32_t(index) * 0x010101u;
  }
  return picture;
}

// The areas are the whole picture, an inner block, the single bottom-right pixel, a full column, a
// full row and an empty area at 4,4, which must give an empty result.
TEST(ScaledCopy, EachPixelBecomesABlockOfTheFactorEachWay) {
  const std::vector<std::uint32_t> picture = numberedPicture();
  const RECT areas[] = {{0, 0, 7, 5}, {2, 1, 5, 4}, {6, 4, 7, 5},
                        {3, 0, 4, 5}, {0, 2, 7, 3}, {4, 4, 4, 4}};
  for (const int factor : {1, 2, 3, 4}) {
    for (const RECT& area : areas) {
      // Starts non-empty so the size check shows that enlargeArea replaces the vector's contents
      // instead of appending to them.
      std::vector<std::uint32_t> enlarged{0xDEAD};
      platform::enlargeArea(picture.data(), kPictureWidth, area, factor, enlarged);
      const int width = (area.right - area.left) * factor;
      const int height = (area.bottom - area.top) * factor;
      ASSERT_EQ(enlarged.size(), std::size_t(width * height)) << factor;
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          // Output pixel x,y comes from source pixel x/factor, y/factor past the area's corner; at
          // factor 3, x = 5 reads area.left + 1.
          const std::uint32_t expected =
              picture[(area.top + y / factor) * kPictureWidth + area.left + x / factor];
          ASSERT_EQ(enlarged[y * width + x], expected)
              << "factor " << factor << ", area from " << area.left << "," << area.top << ", pixel "
              << x << "," << y;
        }
      }
    }
  }
}

// Into a surface of another pixel format, at a place inside it, leaving the rest alone.
TEST(ScaledCopy, EnlargedAreaLandsConvertedAtItsPlaceInTheSurface) {
  const std::vector<std::uint32_t> picture = numberedPicture();
  // 20 by 16 in ABGR8888, whose 32-bit value puts red and blue the other way round from the
  // picture, so a copy without conversion would show swapped colours.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 20, 16, 32, SDL_PIXELFORMAT_ABGR8888);
  ASSERT_NE(surface, nullptr);
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 1, 2, 3, 255));
  const RECT area{1, 1, 4, 3};
  const int factor = 3;
  // The 3 by 2 area from 1,1 becomes 9 by 6 pixels with its top-left at 6,4, filling x 6 to 14 and
  // y 4 to 9.
  platform::copyEnlarged(picture.data(), kPictureWidth, area, factor, surface, {6, 4});
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      const bool inside = x >= 6 && x < 6 + 9 && y >= 4 && y < 4 + 6;
      const std::uint32_t source =
          inside ? picture[(1 + (y - 4) / factor) * kPictureWidth + 1 + (x - 6) / factor] : 0;
      Uint8 r = 0, g = 0, b = 0;
      // pitch is in bytes, so dividing it by 4 steps one row of 32-bit pixels.
      SDL_GetRGB(static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x],
                 surface->format, &r, &g, &b);
      // Rebuilt as 0x00RRGGBB, the picture's order; outside the area the fill of 1,2,3 must
      // remain.
      const std::uint32_t shown = std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
      ASSERT_EQ(shown, inside ? source : 0x010203u) << x << "," << y;
    }
  }
  SDL_FreeSurface(surface);
}

// fromDesktop rounds toward minus infinity, so at factor 2 both -1 and -2 map to -1 and -3 maps to
// -2, where plain C++ division would give 0, -1 and -1; 759 at factor 2 gives 379.
TEST(ScaleMapping, DesktopPixelsGoToTheProgramPixelThatCoversThem) {
  const struct {
    int factor;
    int desktop;
    int program;
  } rows[] = {
      {1, 0, 0}, {1, 7, 7},     {1, -7, -7}, {2, 0, 0},   {2, 1, 0},
      {2, 2, 1}, {2, 759, 379}, {2, -1, -1}, {2, -2, -1}, {2, -3, -2},
      {3, 5, 1}, {3, 6, 2},     {3, -1, -1}, {3, -3, -1}, {3, -4, -2},
  };
  for (const auto& row : rows) {
    const ScaleMapping scale{row.factor};
    // Whichever desktop pixel toDesktop picks, it must lie in the block that maps back to the same
    // program pixel.
    EXPECT_EQ(scale.fromDesktop(row.desktop), row.program)
        << row.desktop << " at factor " << row.factor;
    // Going out and back gives the same program pixel.
    EXPECT_EQ(scale.fromDesktop(scale.toDesktop(row.program)), row.program);
  }
}

}  // namespace
