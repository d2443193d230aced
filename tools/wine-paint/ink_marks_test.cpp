// Hyphen-shaped marks among text ink, on small drawings: '#' is ink.
#include "tools/wine-paint/ink_marks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// `what` names the drawing in failure messages, each string is one row of pixels, and `marks` is
// the count expected.
struct Drawing {
  const char* what;
  std::vector<std::string> rows;
  int marks;
};

// In the first drawing, the "###" in row 4 is 3 wide and 1 high, with ink 4 rows above and 3 below
// it, so it counts. The bar on top has no ink above it. The fourth bar has a stroke two rows above
// it. The focus dots are 1 pixel wide.
const Drawing kDrawings[] = {
    {"a hyphen between two digits",
     {"####      #", "#        ##", "###       #", "   #      #", "   # ###  #", "   #      #",
      "###       #", "          #"},
     1},
    {"the same digits without the hyphen",
     {"####      #", "#        ##", "###       #", "   #      #", "   #      #", "   #      #",
      "###       #", "          #"},
     0},
    {"a bar on top of its line",
     {"        ", " ####   ", "        ", "#      #", "#      #", "#      #", "#      #",
      "#      #"},
     0},
    {"a bar with a stroke right above it",
     {"#  #  # ", "#  #  # ", "#     # ", "# ### # ", "#     # ", "#     # ", "#     # "},
     0},
    {"dots of a focus rectangle",
     {"# # # # ", "        ", "# # # # ", "        ", "# # # # ", "        ", "# # # # "},
     0},
};

TEST(HyphenMarks, FoundOnlyInTheMiddleOfALine) {
  for (const Drawing& drawing : kDrawings) {
    const Area area{0, 0, int(drawing.rows[0].size()), int(drawing.rows.size())};
    const int marks = countHyphenMarks(
        area, [&](int x, int y) { return drawing.rows[std::size_t(y)][std::size_t(x)] == '#'; });
    EXPECT_EQ(marks, drawing.marks) << drawing.what;
  }
}

}  // namespace
