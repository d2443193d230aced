#pragma once

#include <windows.h>

#include "platform/pixels/framebuffer.h"

namespace platform {

// What the screen shows: the desktop's colour, and over it each shown top-level window's
// surface, the topmost last. Nothing keeps a whole screen; a test or a screenshot composes the
// part it looks at. A window that has not drawn yet shows black.
//
// The part of the screen inside area (cut to the screen), as a picture of that size; empty
// (0 × 0) when nothing of the area is on the screen.
Framebuffer composeScreen(const RECT& area);
// One pixel of the screen, as GetPixel on the screen's DC reads it.
COLORREF screenPixel(int x, int y);

}  // namespace platform
