/*
 * Builds a font at one pixel size from a chain of faces: fontconfig names a file for each
 * preferred family, FreeType opens it through openFaceByReading, and the faces that open are kept
 * in preference order. The first face alone sets the ascent and descent, which are then scaled so
 * that their sum is the pixel size. Glyphs are rendered on first use from the first face that has
 * each character, and cached per code point. missingFontAdvice tests the shared default face
 * against sample text to say what to install.
 */
#include "platform/font_face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <string>

#include "platform/font_file_stream.h"

namespace platform {
namespace {

constexpr int defaultGuiPixelSize = 12;

// The families in order of preference; the last entry lets fontconfig pick any Chinese face.
const char* const preferredFamilies[] = {"WenQuanYi Bitmap Song", "WenQuanYi Zen Hei", nullptr};

struct FontFile {
  std::string path;
  int index = 0;
};

// Fontconfig returns its best match even from another family, so the result is kept only when the
// matched family is the one asked for; a null family takes whatever Chinese face matches. An empty
// path means there is no usable face.
FontFile findFontFile(const char* family, int pixelSize) {
  FcPattern* pattern = FcPatternCreate();
  if (family != nullptr) FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family);
  FcPatternAddString(pattern, FC_LANG, (const FcChar8*)"zh-cn");
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixelSize);
  // The configuration and default substitutions fill in the pattern before matching.
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FontFile file;
  FcChar8* matchedFamily = nullptr;
  FcChar8* path = nullptr;
  const bool wanted = match != nullptr &&
                      FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
                      (family == nullptr || std::string((const char*)matchedFamily) == family);
  if (wanted && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
    file.path = (const char*)path;
    FcPatternGetInteger(match, FC_INDEX, 0, &file.index);
  }
  if (match != nullptr) FcPatternDestroy(match);
  FcPatternDestroy(pattern);
  return file;
}

// Bitmap faces are used at their strike nearest the size; outline faces are scaled.
void setPixelSize(FT_Face face, int pixelSize) {
  if (face->num_fixed_sizes == 0 || FT_IS_SCALABLE(face)) {
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    return;
  }
  int best = 0;
  // Picks the strike whose height is closest to the size; on a tie the earlier strike stays.
  // Strikes of 12, 13 and 16 pixels give 13 for a size of 14.
  for (int i = 1; i < face->num_fixed_sizes; ++i) {
    if (std::abs(face->available_sizes[i].height - pixelSize) <
        std::abs(face->available_sizes[best].height - pixelSize)) {
      best = i;
    }
  }
  FT_Select_Size(face, best);
}

}  // namespace

struct FontFace::Faces {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;  // In order of preference.
};

FontFace& FontFace::defaultGuiFace() {
  static FontFace face(defaultGuiPixelSize);
  return face;
}

FontFace::FontFace(int pixelSize) : faces_(std::make_unique<Faces>()) {
  FcInit();
  FT_Init_FreeType(&faces_->library);
  for (const char* family : preferredFamilies) {
    const FontFile file = findFontFile(family, pixelSize);
    FT_Face face = nullptr;
    // Families that are not found or fail to open are skipped, so the list may hold fewer faces,
    // or none.
    if (file.path.empty() ||
        openFaceByReading(faces_->library, file.path.c_str(), file.index, &face) != 0) {
      continue;
    }
    setPixelSize(face, pixelSize);
    faces_->faces.push_back(face);
  }
  if (!faces_->faces.empty()) {
    const FT_Size_Metrics& metrics = faces_->faces.front()->size->metrics;
    // FreeType metrics are in 26.6 fixed point; adding 63 before the shift rounds up to whole
    // pixels.
    ascent_ = int((metrics.ascender + 63) >> 6);
    descent_ = int((-metrics.descender + 63) >> 6);
  }
  // The cell is the pixel size, as for the fonts of Windows, whose 12-pixel Song face has an
  // ascent of 10 and a descent of 2; a face that declares extra leading is scaled down to it.
  const int declared = ascent_ + descent_;
  // At 12 pixels, a face declaring ascent 11 and descent 3 gets ascent (132 + 7) / 14 = 9 and
  // descent 3. With no face at all, the ascent is 10 and the descent is 2.
  ascent_ = declared > 0 ? (ascent_ * pixelSize + declared / 2) / declared : pixelSize * 5 / 6;
  descent_ = pixelSize - ascent_;
}

FontFace::~FontFace() {
  // Faces are released before the library that made them.
  for (FT_Face face : faces_->faces) FT_Done_Face(face);
  FT_Done_FreeType(faces_->library);
}

bool FontFace::covers(std::u32string_view text) const {
  for (const char32_t code : text) {
    bool found = false;
    // A character counts as covered when any face in the chain has it.
    for (FT_Face face : faces_->faces) found = found || FT_Get_Char_Index(face, code) != 0;
    if (!found) return false;
  }
  return true;
}

std::string missingFontAdvice() {
  FontFace& face = FontFace::defaultGuiFace();
  // Digits and a few of the program's characters stand for all of its texts.
  if (face.covers(U"75\u00B0\u914D\u7F6E\u9152\u7CBE")) return {};
  const bool latin = face.covers(U"0123456789");
  return std::string(latin ? "no font with Chinese characters was found, so the Chinese texts "
                             "show blank"
                           : "no font was found, so no text shows") +
         "; install one, for instance with: apt install xfonts-wqy fonts-wqy-zenhei "
         "(or fonts-noto-cjk)";
}

const FontFace::Glyph& FontFace::glyph(char32_t code) {
  // References into the unordered_map stay valid as it grows, so callers may keep a returned glyph
  // while asking for more.
  const auto found = glyphs_.find(code);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(code, render(code)).first->second;
}

FontFace::Glyph FontFace::render(char32_t code) {
  Glyph glyph;
  for (FT_Face face : faces_->faces) {
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // The first face in preference order that has the character and renders it wins.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(bitmap.width);
    glyph.height = int(bitmap.rows);
    // The advance is rounded to the nearest whole pixel.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    glyph.coverage.resize(std::size_t(glyph.width) * glyph.height);
    for (int y = 0; y < glyph.height; ++y) {
      const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
      for (int x = 0; x < glyph.width; ++x) {
        const bool mono = bitmap.pixel_mode == FT_PIXEL_MODE_MONO;
        // Monochrome bitmaps pack eight pixels to a byte, leftmost in the top bit, and are
        // expanded to 0 or 255; other bitmaps are copied byte for byte.
        const int value = mono ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255 : row[x];
        glyph.coverage[std::size_t(y) * glyph.width + x] = static_cast<unsigned char>(value);
      }
    }
    return glyph;
  }
  // No face has the character: it takes the room of half an em and shows nothing.
  glyph.advance = (ascent_ + descent_) / 2;
  return glyph;
}

}  // namespace platform
