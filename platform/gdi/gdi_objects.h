#pragma once

#include <windows.h>

namespace platform {

class FontFace;

// A brush or a font. Stock objects and system-colour brushes live for the whole run;
// DeleteObject leaves them alone, as on Windows.
struct GdiObject {
  enum class Kind { brush, font };
  Kind kind = Kind::brush;
  COLORREF color = 0;
  bool hollow = false;
  bool stock = false;
  FontFace* face = nullptr;
};

// The object behind a handle, or null.
GdiObject* findGdiObject(HGDIOBJ handle);
// The font of DEFAULT_GUI_FONT, which is also every window's and DC's font until one is set.
HFONT defaultGuiFont();
// The face of a font handle, or of the default GUI font for null or unknown handles.
FontFace& faceOf(HFONT font);

}  // namespace platform
