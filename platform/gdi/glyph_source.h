#pragma once

#include <vector>

namespace platform {

// One character's picture at the size a face was opened for.
struct GlyphImage {
  int left = 0;  // From the pen position to the bitmap's left edge.
  int top = 0;   // From the baseline up to the bitmap's top edge.
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<unsigned char> coverage;  // width × height, 0 to 255.
};

// One font file opened at one pixel size, which renders the characters it has.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  // Whole pixels above and below the baseline, as the face declares them.
  virtual int ascent() const = 0;
  virtual int descent() const = 0;
  virtual bool has(char32_t code) const = 0;
  // False when the face lacks the character or cannot render it.
  virtual bool render(char32_t code, GlyphImage& glyph) = 0;
};

}  // namespace platform
