#pragma once

#include "platform/pixels/framebuffer.h"

namespace platform {

struct Window;

// Each top-level window draws into pixels of its own, as large as its window rectangle, frame
// included; nothing is sized to the screen. A host shows them (windowSurface in host.h), and
// only a picture of the whole screen (screen_composition.h) puts them together.
//
// The surface of a top-level window, made on its first use and kept as large as the window: a
// resize keeps the pixels both sizes share.
Framebuffer& surfaceOf(Window& topLevel);

}  // namespace platform
