/*
 * Opens a font file through FreeType at a requested pixel size and wraps the face as a
 * GlyphSource. openFreeTypeSource takes the one shared library, opens the face, picks its size and
 * hands it to FreeTypeSource, which owns the face and frees it when destroyed. render copies each
 * glyph out of the face's single glyph slot before returning, so the next load may overwrite the
 * slot freely.
 */
#include "platform/gdi/freetype_source.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>

namespace platform {
namespace {

// One library for all faces, made when the first is opened and never given back: faces of it
// live as long as the fonts, which is the whole run.
FT_Library library() {
  // The lambda runs only on the first call; a failed FT_Init_FreeType leaves null for the whole
  // run, so every later open fails too.
  static FT_Library shared = [] {
    FT_Library made = nullptr;
    return FT_Init_FreeType(&made) == 0 ? made : nullptr;
  }();
  return shared;
}

void setPixelSize(FT_Face face, int pixelSize) {
  // Outline faces, and faces with no strikes, are scaled to the size; a bitmap-only face can only
  // use one of its fixed strikes.
  if (face->num_fixed_sizes == 0 || FT_IS_SCALABLE(face)) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    return;
  }
  int best = 0;
  // Keeps the strike whose height is nearest the request, the earlier one on a tie: strikes of 12
  // and 16 for a request of 14 differ by 2 each, so index 0 stays.
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    if (std::abs(face->available_sizes[i].height - pixelSize) <
        std::abs(face->available_sizes[best].height - pixelSize)) {
      best = i;
    }
  }
  FT_Select_Size(face, best);
}

class FreeTypeSource : public GlyphSource {
 public:
  explicit FreeTypeSource(FT_Face face) : face_(face) {}
  ~FreeTypeSource() override { FT_Done_Face(face_); }
  FreeTypeSource(const FreeTypeSource&) = delete;
  FreeTypeSource& operator=(const FreeTypeSource&) = delete;

  // Size metrics are 26.6 fixed point; adding 63 before the shift rounds up to whole pixels, so
  // 767 (11.98) gives 12. The descender is negative, hence the negation.
  int ascent() const override { return int((face_->size->metrics.ascender + 63) >> 6); }
  int descent() const override { return int((-face_->size->metrics.descender + 63) >> 6); }
  bool has(char32_t code) const override { return FT_Get_Char_Index(face_, code) != 0; }
  bool render(char32_t code, GlyphImage& glyph) override;

 private:
  FT_Face face_;
};

bool FreeTypeSource::render(char32_t code, GlyphImage& glyph) {
  const FT_UInt index = FT_Get_Char_Index(face_, code);
  // Index 0 is the missing glyph; FT_LOAD_RENDER leaves a bitmap in the slot.
  if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_RENDER) != 0) return false;
  const FT_GlyphSlot slot = face_->glyph;
  const FT_Bitmap& bitmap = slot->bitmap;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = int(bitmap.width);
  glyph.height = int(bitmap.rows);
  // Adding 32 before the shift rounds the advance to the nearest pixel.
  glyph.advance = int((slot->advance.x + 32) >> 6);
  glyph.coverage.resize(std::size_t(glyph.width) * glyph.height);
  const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
  for (int y = 0; y < glyph.height; ++y) {
    const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
    for (int x = 0; x < glyph.width; ++x) {
      // Mono bitmaps pack eight pixels per byte, leftmost in the high bit, and a set bit becomes
      // full coverage 255; other modes are read as one byte per pixel.
      const int value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
      glyph.coverage[std::size_t(y) * glyph.width + x] = static_cast<unsigned char>(value);
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<GlyphSource> openFreeTypeSource(const std::string& path, int index, int pixelSize) {
  FT_Face face = nullptr;
  if (library() == nullptr || FT_New_Face(library(), path.c_str(), index, &face) != 0) {
    return nullptr;
  }
  // The size is set before wrapping so that ascent and descent already reflect it.
  setPixelSize(face, pixelSize);
  return std::make_unique<FreeTypeSource>(face);
}

}  // namespace platform
