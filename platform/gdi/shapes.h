#pragma once

#include <windows.h>

namespace platform {

// Drawing helpers for the platform's own controls and window frames, in a DC's coordinates.
void fillRectangle(HDC dc, const RECT& rect, COLORREF color);
void frameRectangle(HDC dc, const RECT& rect, COLORREF color);  // A one-pixel outline.
// A filled circle with smooth edges; the centre may lie between pixels.
void fillDisc(HDC dc, double centreX, double centreY, double radius, COLORREF color);
// The two diagonals of a square box, one pixel wide: the glyph of a close box.
void drawCross(HDC dc, const RECT& box, COLORREF color);

}  // namespace platform
