#pragma once

namespace platform {

// Whether the Wayland display that WAYLAND_DISPLAY names offers a seat (a keyboard, a pointer).
// SDL 2 crashes while starting on a compositor without one, such as weston's headless backend;
// asking first lets the program say so instead. True when the display cannot be reached at all,
// which SDL reports itself.
bool waylandDisplayHasSeat();

}  // namespace platform
