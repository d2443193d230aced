/*
 * Exercises platform::Region set arithmetic on a 10 × 10 square, measuring results with area() and
 * probing points with contains().
 */
#include "platform/pixels/region.h"

#include <gtest/gtest.h>

namespace {

// Adds up width × height of each rectangle. This equals the covered area only if the rectangles do
// not overlap, so the exact totals below check that as well.
int area(const platform::Region& region) {
  int total = 0;
  for (const RECT& r : region.rects()) total += (r.right - r.left) * (r.bottom - r.top);
  return total;
}

TEST(Region, SubtractAndIntersectKeepExactAreas) {
  struct Row {
    RECT cut;
    int remaining;
  } const rows[] = {
      {{2, 2, 4, 4}, 96},                            // a hole in the middle
      {{-5, -5, 20, 20}, 0},                         // everything
      {{8, 0, 20, 10}, 80},                          // the right edge
      {{20, 20, 30, 30}, 100}, {{0, 4, 10, 6}, 80},  // a band across
  };
  for (const Row& row : rows) {
    platform::Region region(RECT{0, 0, 10, 10});
    region.subtract(row.cut);
    EXPECT_EQ(area(region), row.remaining) << row.cut.left << "," << row.cut.top;
    // The point just inside the cut's top-left corner must be gone whenever that point lies in the
    // square. For {0, 4, 10, 6} the probe is (1, 5); the cuts starting at -5 and at 20 skip the
    // probe.
    EXPECT_FALSE(region.contains(row.cut.left + 1, row.cut.top + 1) && row.cut.left >= 0 &&
                 row.cut.left < 9 && row.cut.top < 9)
        << row.cut.left;
  }
  platform::Region region(RECT{0, 0, 10, 10});
  region.subtract({2, 2, 4, 4});
  region.intersect({0, 0, 5, 5});
  // 25 for the 5 × 5 corner, minus the 2 × 2 hole inside it.
  EXPECT_EQ(area(region), 21);
  EXPECT_TRUE(region.contains(1, 1));
  EXPECT_FALSE(region.contains(3, 3));
}

}  // namespace
