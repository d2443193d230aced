#pragma once

#include <vector>

#include "frontend/main_window_layout.h"

// The parts of the main window's client area that the layout tells apart, in client pixels.
struct Area {
  int left, top, right, bottom;
  bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct ControlArea {
  const FormUnit* unit;
  Area area;
};

// Every control of the layout with its rectangle in the window's client area.
std::vector<ControlArea> controlAreas();

// Plain background: outside every label, edit box and radio button, and inside a group box away
// from its frame and title, whose look is the control's own. `titleHeight` covers the title's
// text in any face.
bool isPlainBackground(const std::vector<ControlArea>& controls, int x, int y, int titleHeight);
