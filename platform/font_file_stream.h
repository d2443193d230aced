#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

namespace platform {

// Opens a face of a font file that FreeType reads through small buffered reads instead of
// mapping the file: a bitmap font's loader looks at most of its file once, and mapped, those
// pages would stay in the program's memory for good. Returns FreeType's error code.
FT_Error openFaceByReading(FT_Library library, const char* path, int index, FT_Face* face);

}  // namespace platform
