// The fonts of the page. It carries one face, the bitmap WenQuanYi Song of the Linux program's
// first choice, which the page's loader unpacks into the file below before the program starts;
// there is no fontconfig to ask and no outline face to open. A character the face lacks is drawn
// as the Linux program draws a character that no face has.
#include <string_view>

#include "platform/gdi/font_lookup.h"
#include "platform/gdi/freetype_source.h"

namespace platform {
namespace {
constexpr std::string_view kCarriedFamily = "WenQuanYi Bitmap Song";
constexpr const char* kCarriedFile = "/fonts/wenquanyi_9pt.pcf";
}  // namespace

FontFile findFontFile(const char* family, int /*pixelSize*/) {
  if (family != nullptr && family == kCarriedFamily) return {kCarriedFile, 0};
  return {};
}

// Nothing to look up ahead: the answer is known.
void startFontLookup(std::span<const char* const> /*families*/, int /*pixelSize*/) {}

std::optional<std::vector<FontFile>> finishFontLookup() {
  return std::nullopt;
}

// The one face is a PCF file, which the PCF reader opens; no other file is ever asked for.
std::unique_ptr<GlyphSource> openFreeTypeSource(const std::string& /*path*/, int /*index*/,
                                                int /*pixelSize*/) {
  return nullptr;
}

}  // namespace platform
