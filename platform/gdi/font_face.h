#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/font_lookup.h"
#include "platform/gdi/glyph_source.h"

namespace platform {

// A font at one pixel size, read from a file that fontconfig finds. Glyphs the face lacks come
// from a fallback face, so Chinese and Latin text both show; a fallback is looked for only when
// a character first needs it.
class FontFace {
 public:
  using Glyph = GlyphImage;

  // The face of the default GUI font: a 12-pixel Song (Chinese serif) face, the bitmap
  // WenQuanYi Song when installed, else the best CJK face fontconfig offers.
  static FontFace& defaultGuiFace();
  // Starts looking up the default GUI face's files in a child process, so that it is done by
  // the time the first window needs it; defaultGuiFace() waits for the answer. Call it before
  // any thread is started.
  static void startLoadingDefaultGuiFace();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // True when the faces have a glyph for every character of `text`.
  bool covers(std::u32string_view text) const;
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }
  int height() const { return ascent_ + descent_; }
  const Glyph& glyph(char32_t code);

 private:
  class Faces;
  FontFace(int pixelSize, std::vector<FontFile> knownFiles);
  Glyph render(char32_t code);

  std::unique_ptr<Faces> faces_;  // Grows as fallbacks are opened, also from const members.
  int ascent_ = 0;
  int descent_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// What a user should install when the default GUI face cannot show the program's texts: one
// line naming the Debian packages of Chinese fonts; empty when the fonts are fine.
std::string missingFontAdvice();

}  // namespace platform
