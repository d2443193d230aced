/*
 * Rectangle arithmetic and a region kept as a list of disjoint, non-empty rectangles. The
 * constructor drops an empty rectangle and every operation keeps only non-empty pieces, so empty()
 * just checks the list; add, intersect and subtract keep the pieces apart, which lets callers walk
 * rects() without meeting a pixel twice.
 */
#include "platform/pixels/region.h"

#include <algorithm>

namespace platform {

bool rectIsEmpty(const RECT& rect) {
  return rect.left >= rect.right || rect.top >= rect.bottom;
}

RECT intersection(const RECT& a, const RECT& b) {
  RECT result{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
  // Any empty result is returned as all zeros, so empties compare alike.
  return rectIsEmpty(result) ? RECT{} : result;
}

RECT boundingUnion(const RECT& a, const RECT& b) {
  // An empty side is ignored, which lets bounds() start from an all-zero rectangle.
  if (rectIsEmpty(a)) return b;
  if (rectIsEmpty(b)) return a;
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

RECT offsetBy(RECT rect, int dx, int dy) {
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

Region::Region(const RECT& rect) {
  if (!rectIsEmpty(rect)) rects_.push_back(rect);
}

bool Region::contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const RECT& r) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
  });
}

RECT Region::bounds() const {
  RECT result{};
  for (const RECT& rect : rects_) result = boundingUnion(result, rect);
  return result;
}

// The rectangles stay apart: what the new one shares with them is taken out of it first.
void Region::add(const RECT& rect) {
  Region added(rect);
  // With {0, 0, 10, 10} held, adding {5, 0, 15, 10} keeps only {10, 0, 15, 10}.
  for (const RECT& part : rects_) added.subtract(part);
  rects_.insert(rects_.end(), added.rects_.begin(), added.rects_.end());
}

void Region::intersect(const Region& other) {
  std::vector<RECT> kept;
  // Both lists are disjoint, so their pairwise overlaps are too; the count can reach the product
  // of the two list sizes.
  for (const RECT& part : rects_) {
    for (const RECT& cut : other.rects_) {
      const RECT common = intersection(part, cut);
      if (!rectIsEmpty(common)) kept.push_back(common);
    }
  }
  rects_ = std::move(kept);
}

void Region::intersect(const RECT& rect) {
  std::vector<RECT> kept;
  for (const RECT& part : rects_) {
    const RECT common = intersection(part, rect);
    if (!rectIsEmpty(common)) kept.push_back(common);
  }
  rects_ = std::move(kept);
}

// Each rectangle minus the cut leaves at most four pieces: the bands above and below the cut,
// and the parts left and right of it between those bands.
void Region::subtract(const RECT& cut) {
  std::vector<RECT> kept;
  for (const RECT& r : rects_) {
    const RECT common = intersection(r, cut);
    if (rectIsEmpty(common)) {
      kept.push_back(r);
      continue;
    }
    // For r {0, 0, 10, 10} and cut {3, 3, 6, 6}: top {0, 0, 10, 3}, bottom {0, 6, 10, 10}, left
    // {0, 3, 3, 6}, right {6, 3, 10, 6}.
    const RECT pieces[] = {{r.left, r.top, r.right, common.top},
                           {r.left, common.bottom, r.right, r.bottom},
                           {r.left, common.top, common.left, common.bottom},
                           {common.right, common.top, r.right, common.bottom}};
    for (const RECT& piece : pieces) {
      if (!rectIsEmpty(piece)) kept.push_back(piece);
    }
  }
  rects_ = std::move(kept);
}

void Region::offset(int dx, int dy) {
  for (RECT& rect : rects_) rect = offsetBy(rect, dx, dy);
}

}  // namespace platform
