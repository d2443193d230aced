#pragma once

#include <windows.h>

#include "platform/pixels/region.h"

namespace platform {

struct Window;

// The pixels a window may draw on, in screen coordinates: its client area or its whole window
// rectangle, cut to its ancestors' client areas up to its top-level window, without the siblings
// above it when it clips siblings and, for the client area, without its children when it clips
// children. Top-level windows are not cut by each other or by the screen: each has a surface.
Region visibleRegion(const Window& window, bool clientOnly);

// Adds an area (client coordinates, null for all) to a window's update region. Children are
// included as RedrawWindow decides: always with RDW_ALLCHILDREN, never with RDW_NOCHILDREN,
// otherwise when the window does not clip its children.
void invalidateClient(Window& window, const RECT* area, bool erase, UINT flags);
// Marks what becomes visible when a window's rectangle (parent client coordinates) is vacated.
void exposeInParent(Window& parent, const RECT& area);
// The first window of the subtree, parents first, that is shown and waits to be painted: the
// window of the next WM_PAINT.
Window* firstNeedingPaint(Window& root);
// Sends WM_NCPAINT and WM_PAINT once to every window of the subtree that needs them, parents
// first. A window that does not validate stays invalid, as it would for WM_PAINT from the queue.
void paintSubtree(Window& root);

}  // namespace platform
