#include "platform/gdi/font_face.h"

#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/font_lookup.h"
#include "platform/gdi/freetype_source.h"
#include "platform/gdi/pcf_source.h"

namespace platform {
namespace {

constexpr int kDefaultGuiPixelSize = 12;

// The families in order of preference; the last entry lets fontconfig pick any Chinese face.
const char* const kPreferredFamilies[] = {"WenQuanYi Bitmap Song", "WenQuanYi Zen Hei", nullptr};

// A bitmap face in PCF is read by our own reader, which keeps only the glyphs taken: FreeType
// would read the metrics of all its tens of thousands of glyphs as it opens it.
std::unique_ptr<GlyphSource> openSource(const FontFile& file, int pixelSize) {
  if (file.path.empty()) return nullptr;
  if (file.index == 0) {
    if (auto source = openPcfSource(file.path)) return source;
  }
  return openFreeTypeSource(file.path, file.index, pixelSize);
}

}  // namespace

// The faces in order of preference: those opened so far, then the families not opened yet,
// whose files are looked up as they are reached unless they are known already.
class FontFace::Faces {
 public:
  Faces(int pixelSize, std::vector<FontFile> knownFiles)
      : pixelSize_(pixelSize), knownFiles_(std::move(knownFiles)) {}

  // The face at `position`, opening the next fallback family when the opened ones run out;
  // null past the last face there is.
  GlyphSource* at(std::size_t position) {
    while (position >= opened_.size() && nextFamily_ < std::size(kPreferredFamilies)) {
      const std::size_t family = nextFamily_++;
      const FontFile file = family < knownFiles_.size()
                                ? knownFiles_[family]
                                : findFontFile(kPreferredFamilies[family], pixelSize_);
      if (auto source = openSource(file, pixelSize_)) opened_.push_back(std::move(source));
    }
    return position < opened_.size() ? opened_[position].get() : nullptr;
  }

 private:
  int pixelSize_;
  std::vector<FontFile> knownFiles_;
  std::size_t nextFamily_ = 0;
  std::vector<std::unique_ptr<GlyphSource>> opened_;
};

FontFace& FontFace::defaultGuiFace() {
  static FontFace face(kDefaultGuiPixelSize, finishFontLookup().value_or(std::vector<FontFile>{}));
  return face;
}

void FontFace::startLoadingDefaultGuiFace() {
  startFontLookup(kPreferredFamilies, kDefaultGuiPixelSize);
}

FontFace::FontFace(int pixelSize, std::vector<FontFile> knownFiles)
    : faces_(std::make_unique<Faces>(pixelSize, std::move(knownFiles))) {
  if (const GlyphSource* first = faces_->at(0)) {
    ascent_ = first->ascent();
    descent_ = first->descent();
  }
  // The cell is the pixel size, as for the fonts of Windows, whose 12-pixel Song face has an
  // ascent of 10 and a descent of 2; a face that declares extra leading is scaled down to it.
  const int declared = ascent_ + descent_;
  ascent_ = declared > 0 ? (ascent_ * pixelSize + declared / 2) / declared : pixelSize * 5 / 6;
  descent_ = pixelSize - ascent_;
}

FontFace::~FontFace() = default;

bool FontFace::covers(std::u32string_view text) const {
  for (const char32_t code : text) {
    bool found = false;
    for (std::size_t i = 0; !found && faces_->at(i) != nullptr; ++i)
      found = faces_->at(i)->has(code);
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
  const auto found = glyphs_.find(code);
  if (found != glyphs_.end()) return found->second;
  return glyphs_.emplace(code, render(code)).first->second;
}

FontFace::Glyph FontFace::render(char32_t code) {
  Glyph glyph;
  for (std::size_t i = 0; GlyphSource* source = faces_->at(i); ++i) {
    if (source->render(code, glyph)) return glyph;
  }
  // No face has the character: it takes the room of half an em and shows nothing.
  glyph = Glyph{};
  glyph.advance = (ascent_ + descent_) / 2;
  return glyph;
}

}  // namespace platform
