#pragma once

#include <SDL.h>

#include <windows.h>

namespace platform {

// Between the program's 96-dpi pixels and the desktop's, of which there are `factor` each way
// for every one of ours. Sizes and places go out multiplied; what the desktop reports comes
// back divided, rounded down, so that a desktop pixel always lands in the program pixel that
// covers it, also left of or above a window.
struct ScaleMapping {
  int factor = 1;

  int toDesktop(int value) const { return value * factor; }
  SDL_Rect toDesktop(const SDL_Rect& rect) const {
    return {rect.x * factor, rect.y * factor, rect.w * factor, rect.h * factor};
  }
  int fromDesktop(int value) const {
    return value >= 0 ? value / factor : -((-value + factor - 1) / factor);
  }
  POINT fromDesktop(int x, int y) const { return {fromDesktop(x), fromDesktop(y)}; }
};

}  // namespace platform
