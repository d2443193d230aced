// The `shot` line: a picture of the window with its frame and, while it is up, the message box
// above it, with the error text already painted in the result label.
#include <gtest/gtest.h>

#include "tools/drive/tests/drive_run.h"
#include "tools/wine-paint/rgb_picture.h"

namespace {

class Screenshot : public DriverRun {
 protected:
  // A `shot` line into a scratch file of its own; runReadingShots reads them in this order.
  std::string shotLine() {
    shots_.push_back(scratchFile("shot.png"));
    return "shot " + asDriverPath(shots_.back()) + "\n";
  }
  // Runs the script, which must end normally, and reads its pictures.
  std::vector<RgbPicture> runReadingShots(const std::string& script) {
    const DriveResult result = run(script);
    EXPECT_EQ(result.errors, "");
    EXPECT_EQ(result.status, 0);
    std::vector<RgbPicture> pictures;
    for (const std::string& file : shots_) pictures.push_back(readPng(file));
    return pictures;
  }

 private:
  std::vector<std::string> shots_;
};

// How many pixels of the rows from top to bottom pass `test`.
template <typename Test>
int countWhere(const RgbPicture& picture, int top, int bottom, Test test) {
  int found = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < picture.width; ++x) found += test(picture.at(x, y));
  }
  return found;
}

int countColour(const RgbPicture& picture, Rgb colour, int top) {
  return countWhere(picture, top, picture.height, [&](Rgb pixel) { return pixel == colour; });
}

// Strong reds, whatever their exact shade.
int countReds(const RgbPicture& picture, int top, int bottom) {
  return countWhere(picture, top, bottom,
                    [](Rgb pixel) { return pixel.r > 180 && pixel.g < 110 && pixel.b < 110; });
}

TEST_P(Screenshot, ShowsTheMessageBoxAndTheErrorTextBehindIt) {
  const std::string boxUpShot = shotLine();
  const std::string boxGoneShot = shotLine();
  const std::vector<RgbPicture> pictures = runReadingShots(
      "click 编辑框_浓度1\nkey Ctrl+A\ntype 101\n" + boxUpShot + "click OK\n" + boxGoneShot);
  const RgbPicture& boxUp = pictures[0];
  const RgbPicture& boxGone = pictures[1];
  ASSERT_EQ(boxUp.width, 535);
  ASSERT_EQ(boxUp.height, 325);
  ASSERT_EQ(boxGone.width, 535);
  // The box's error icon is a red disc above the result label, in the system's own shade of red;
  // the result label's text is pure red in both pictures.
  EXPECT_GT(countReds(boxUp, 0, 260), 300);
  EXPECT_EQ(countReds(boxGone, 0, 260), 0);
  EXPECT_GT(countColour(boxUp, {255, 0, 0}, 260), 50);
  EXPECT_GT(countColour(boxGone, {255, 0, 0}, 260), 50);
}

// 编辑框_体积2 lies partly under the message box; when the box goes, the uncovered part repaints
// and the rest of the edit box must keep its text.
TEST_P(Screenshot, ClosingTheMessageBoxKeepsTheTextOfABoxItCovered) {
  const std::string firstShot = shotLine();
  const std::string secondShot = shotLine();
  const std::vector<RgbPicture> pictures = runReadingShots(
      firstShot + "click 编辑框_浓度1\nkey Ctrl+A\ntype 101\nclick OK\n" + secondShot);
  const RgbPicture& first = pictures[0];
  const RgbPicture& second = pictures[1];
  ASSERT_EQ(first.width, 535);
  ASSERT_EQ(second.width, 535);
  // The box in window coordinates: frame 3 px, caption 23 px, then 32+248+101, 104+24+37.
  int differing = 0;
  int dark = 0;
  for (int y = 191; y < 211; ++y) {
    for (int x = 384; x < 442; ++x) {
      const Rgb pixel = second.at(x, y);
      differing += first.at(x, y) != pixel;
      dark += pixel.r < 80 && pixel.g < 80 && pixel.b < 80;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(dark, 20) << "the text \"1000\" is drawn";
}

ALCOHOL75_DRIVER_SUITE(Screenshot);

}  // namespace
