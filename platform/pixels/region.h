#pragma once

#include <vector>

#include <windows.h>

namespace platform {

// A set of pixels kept as non-overlapping rectangles; enough for clipping windows against their
// ancestors, siblings and children.
class Region {
 public:
  Region() = default;
  explicit Region(const RECT& rect);

  const std::vector<RECT>& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }
  bool contains(int x, int y) const;
  RECT bounds() const;

  void add(const RECT& rect);
  void intersect(const RECT& rect);
  void intersect(const Region& other);
  void subtract(const RECT& rect);
  void offset(int dx, int dy);

 private:
  std::vector<RECT> rects_;
};

bool rectIsEmpty(const RECT& rect);
RECT intersection(const RECT& a, const RECT& b);
RECT boundingUnion(const RECT& a, const RECT& b);
RECT offsetBy(RECT rect, int dx, int dy);

}  // namespace platform
