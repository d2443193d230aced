#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

namespace platform {

// What the page shows: the program's visible top-level windows, the topmost last, put together
// in the smallest rectangle of the screen around them. Pixels are RGBA bytes, as a canvas
// takes them; where no window is, the page's own background shows through (alpha 0).
struct PagePicture {
  RECT area{};  // Screen coordinates; empty when no window is shown.
  std::vector<std::uint8_t> rgba;
};

PagePicture composePagePicture();

}  // namespace platform
