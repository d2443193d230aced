#pragma once

#include <vector>

#include "tools/wine-paint/rgb_picture.h"
#include "tools/wine-paint/window_regions.h"

struct CheckOptions {
  Rgb face{240, 240, 240};                // The system's button face.
  int originX = 0, originY = 0;           // Where the client area starts in the picture.
  int clientWidth = 0, clientHeight = 0;  // 0: up to the picture's right or bottom edge.
  std::vector<Area> excluded;             // Client areas covered by another window.
  bool hyphen = false;                    // The result text holds a hyphen.
};

// Each prints one line per region with its figures and "FAIL" when a check does not hold, and
// returns the number of failed checks.
int checkWindow(const RgbPicture& picture, const CheckOptions& options);
int checkBox(const RgbPicture& picture, const CheckOptions& options);
