#pragma once

#include <memory>
#include <string>

#include "platform/gdi/glyph_source.h"

namespace platform {

// A bitmap font in the X11 Portable Compiled Format with Unicode (ISO 10646) encoding, read a
// character at a time as the characters are asked for: nothing of the file stays in memory but
// its table of contents and the glyphs already taken. Null when the file is no such font (a
// compressed one, another encoding, a damaged file); FreeType reads those.
std::unique_ptr<GlyphSource> openPcfSource(const std::string& path);

}  // namespace platform
