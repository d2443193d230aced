#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// A font at one pixel size, read with FreeType from a file that fontconfig finds. Glyphs the
// face lacks come from a fallback face, so Chinese and Latin text both show.
class FontFace {
 public:
  struct Glyph {
    int left = 0;  // From the pen position to the bitmap's left edge.
    int top = 0;   // From the baseline up to the bitmap's top edge.
    int width = 0;
    int height = 0;
    int advance = 0;
    std::vector<unsigned char> coverage;  // width × height, 0 to 255.
  };

  // The face of the default GUI font: a 12-pixel Song (Chinese serif) face, the bitmap
  // WenQuanYi Song when installed, else the best CJK face fontconfig offers.
  static FontFace& defaultGuiFace();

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
  struct Faces;
  explicit FontFace(int pixelSize);
  Glyph render(char32_t code);

  std::unique_ptr<Faces> faces_;
  int ascent_ = 0;
  int descent_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

// What a user should install when the default GUI face cannot show the program's texts: one
// line naming the Debian packages of Chinese fonts; empty when the fonts are fine.
std::string missingFontAdvice();

}  // namespace platform
