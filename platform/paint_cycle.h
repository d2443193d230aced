#pragma once

#include <windows.h>

#include "platform/region.h"

namespace platform {

struct Window;

// The screen pixels a window may draw on: its client area or its whole window rectangle, cut to
// its ancestors' client areas, without the siblings above it when it clips siblings (top-level
// windows always do) and, for the client area, without its children when it clips children.
Region visibleRegion(const Window& window, bool clientOnly);

// Adds an area (client coordinates, null for all) to a window's update region. Children are
// included as RedrawWindow decides: always with RDW_ALLCHILDREN, never with RDW_NOCHILDREN,
// otherwise when the window does not clip its children.
void invalidateClient(Window& window, const RECT* area, bool erase, UINT flags);
// Marks what becomes visible when a window's rectangle (parent client coordinates) is vacated.
void exposeInParent(Window& parent, const RECT& area);
// Sends WM_NCPAINT and WM_PAINT to every window of the subtree that needs them, parents first.
void paintSubtree(Window& root);

}  // namespace platform
