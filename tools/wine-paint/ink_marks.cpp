/*
 * Finds hyphen-shaped marks in an area by splitting its ink into pieces. countHyphenMarks scans
 * row by row; the first unseen ink pixel of a piece starts floodPiece, which marks the whole piece
 * in the shared `seen` grid and returns its bounding box. Later pixels of that piece are then
 * skipped. Pieces of the right size go on to sitsMidLine, which judges them by the ink around
 * them.
 */
#include "tools/wine-paint/ink_marks.h"

#include <algorithm>
#include <vector>

namespace {

struct Extent {
  int left, top, right, bottom;  // Inclusive.
};

// Marks the whole piece of ink that holds (x, y) as seen, and returns its extent.
Extent floodPiece(const Area& area, const std::function<bool(int, int)>& isInk,
                  std::vector<bool>& seen, int x, int y) {
  const int width = area.right - area.left;
  Extent extent{x, y, x, y};
  // An explicit stack, not recursion. A pixel is marked seen when it is pushed, so no pixel is
  // pushed twice.
  std::vector<std::pair<int, int>> pending{{x, y}};
  // `seen` is row-major over the area, indexed by (y - top) * width + (x - left).
  seen[std::size_t((y - area.top) * width + (x - area.left))] = true;
  while (!pending.empty()) {
    const auto [px, py] = pending.back();
    pending.pop_back();
    extent = {std::min(extent.left, px), std::min(extent.top, py), std::max(extent.right, px),
              std::max(extent.bottom, py)};
    for (int dy = -1; dy <= 1; ++dy) {
      for (int dx = -1; dx <= 1; ++dx) {
        const int nx = px + dx;
        const int ny = py + dy;
        if (!area.contains(nx, ny)) continue;
        const std::size_t index = std::size_t((ny - area.top) * width + (nx - area.left));
        if (seen[index] || !isInk(nx, ny)) continue;
        seen[index] = true;
        pending.push_back({nx, ny});
      }
    }
  }
  return extent;
}

// A hyphen sits in the middle of its line: the ink around it (the digits beside it) reaches at
// least 3 pixels above and below it, and nothing lies right above or below it.
bool sitsMidLine(const Area& area, const std::function<bool(int, int)>& isInk, const Extent& mark) {
  const auto inked = [&](int x, int y) { return area.contains(x, y) && isInk(x, y); };
  // The two rows just above and just below the mark must have no ink across its whole width; ink
  // two rows away is enough to reject the mark.
  for (int x = mark.left; x <= mark.right; ++x) {
    for (int d = 1; d <= 2; ++d) {
      if (inked(x, mark.top - d) || inked(x, mark.bottom + d)) return false;
    }
  }
  int lineTop = mark.top;
  int lineBottom = mark.bottom;
  // The line's height is taken from ink up to 8 rows away and 6 columns beyond the mark. With no
  // such ink, lineTop and lineBottom stay at the mark's own rows and the test fails.
  for (int y = mark.top - 8; y <= mark.bottom + 8; ++y) {
    for (int x = mark.left - 6; x <= mark.right + 6; ++x) {
      if (!inked(x, y)) continue;
      lineTop = std::min(lineTop, y);
      lineBottom = std::max(lineBottom, y);
    }
  }
  return mark.top - lineTop >= 3 && lineBottom - mark.bottom >= 3;
}

}  // namespace

int countHyphenMarks(const Area& area, const std::function<bool(int, int)>& isInk) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return 0;
  std::vector<bool> seen(std::size_t(width) * std::size_t(height), false);
  int marks = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (seen[std::size_t((y - area.top) * width + (x - area.left))] || !isInk(x, y)) continue;
      const Extent piece = floodPiece(area, isInk, seen, x, y);
      const int pieceWidth = piece.right - piece.left + 1;
      const int pieceHeight = piece.bottom - piece.top + 1;
      if (pieceWidth >= 3 && pieceWidth <= 8 && pieceHeight <= 2 &&
          sitsMidLine(area, isInk, piece)) {
        ++marks;
      }
    }
  }
  return marks;
}
