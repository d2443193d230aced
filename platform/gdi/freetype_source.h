#pragma once

#include <memory>
#include <string>

#include "platform/gdi/glyph_source.h"

namespace platform {

// A font file of any format FreeType reads, opened at a pixel size: bitmap faces at their strike
// nearest the size, outline faces scaled. Null when the file cannot be opened.
std::unique_ptr<GlyphSource> openFreeTypeSource(const std::string& path, int index, int pixelSize);

}  // namespace platform
