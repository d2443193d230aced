/*
 * Maps the main window layout to client-pixel rectangles and tests pixels against them.
 * controlAreas offsets each unit by its chain of containers, and isPlainBackground scans that list
 * for each pixel it is given.
 */
#include "tools/wine-paint/window_regions.h"

namespace {

// The frame of a group box lies within this many pixels of its edges.
constexpr int kFrameBand = 3;

}  // namespace

std::vector<ControlArea> controlAreas() {
  std::vector<ControlArea> areas;
  for (const FormUnit& unit : mainWindowLayout().units) {
    Area area{unit.left, unit.top, unit.left + unit.width, unit.top + unit.height};
    // Container positions add up, so a unit at left 10 inside a box at left 20 gets left 30.
    for (const FormUnit* container = containerOf(unit); container != nullptr;
         container = containerOf(*container)) {
      area = {area.left + container->left, area.top + container->top, area.right + container->left,
              area.bottom + container->top};
    }
    areas.push_back({&unit, area});
  }
  return areas;
}

bool isPlainBackground(const std::vector<ControlArea>& controls, int x, int y, int titleHeight) {
  for (const ControlArea& control : controls) {
    const Area& a = control.area;
    if (!a.contains(x, y)) continue;
    if (control.unit->kind != ControlKind::groupBox) return false;
    // For example, with titleHeight 16, a box whose top is 40 counts as plain background only from
    // y 59 down.
    const Area inside{a.left + kFrameBand, a.top + titleHeight + kFrameBand, a.right - kFrameBand,
                      a.bottom - kFrameBand};
    if (!inside.contains(x, y)) return false;
  }
  return true;
}
