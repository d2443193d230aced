// The `shot` line: a picture of the window with its frame and, while it is up, the message box
// above it, with the error text already painted in the result label.
#include <png.h>

#include <gtest/gtest.h>

#include <cstdint>

#include "tools/drive/tests/drive_run.h"

namespace {

class Screenshot : public DriverRun {};

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;

  int count(std::uint8_t r, std::uint8_t g, std::uint8_t b, int top = 0) const {
    return countWhere([&](const std::uint8_t* p) { return p[0] == r && p[1] == g && p[2] == b; },
                      top, height);
  }
  // Strong reds, whatever their exact shade.
  int countReds(int top, int bottom) const {
    return countWhere([](const std::uint8_t* p) { return p[0] > 180 && p[1] < 110 && p[2] < 110; },
                      top, bottom);
  }
  template <typename Test>
  int countWhere(Test test, int top, int bottom) const {
    int found = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < width; ++x) found += test(&rgb[std::size_t(y * width + x) * 3]);
    }
    return found;
  }
};

Picture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Picture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    picture.width = int(image.width);
    picture.height = int(image.height);
  }
  return picture;
}

TEST_P(Screenshot, ShowsTheMessageBoxAndTheErrorTextBehindIt) {
  const std::string withBox = scratchFile("error-box.png");
  const std::string without = scratchFile("after-ok.png");
  const DriveResult result =
      run("click 编辑框_浓度1\nkey Ctrl+A\ntype 101\nshot " + asDriverPath(withBox) +
          "\nclick OK\nshot " + asDriverPath(without) + "\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  const Picture boxUp = readPng(withBox);
  const Picture boxGone = readPng(without);
  ASSERT_EQ(boxUp.width, 535);
  ASSERT_EQ(boxUp.height, 325);
  ASSERT_EQ(boxGone.width, 535);
  // The box's error icon is a red disc above the result label, in the system's own shade of red;
  // the result label's text is pure red in both pictures.
  EXPECT_GT(boxUp.countReds(0, 260), 300);
  EXPECT_EQ(boxGone.countReds(0, 260), 0);
  EXPECT_GT(boxUp.count(255, 0, 0, 260), 50);
  EXPECT_GT(boxGone.count(255, 0, 0, 260), 50);
}

// 编辑框_体积2 lies partly under the message box; when the box goes, the uncovered part repaints
// and the rest of the edit box must keep its text.
TEST_P(Screenshot, ClosingTheMessageBoxKeepsTheTextOfABoxItCovered) {
  const std::string before = scratchFile("before-box.png");
  const std::string after = scratchFile("after-box.png");
  const DriveResult result =
      run("shot " + asDriverPath(before) + "\nclick 编辑框_浓度1\nkey Ctrl+A\ntype 101\n" +
          "click OK\nshot " + asDriverPath(after) + "\n");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
  const Picture first = readPng(before);
  const Picture second = readPng(after);
  ASSERT_EQ(first.width, 535);
  ASSERT_EQ(second.width, 535);
  // The box in window coordinates: frame 3 px, caption 23 px, then 32+248+101, 104+24+37.
  int differing = 0;
  int dark = 0;
  for (int y = 191; y < 211; ++y) {
    for (int x = 384; x < 442; ++x) {
      const std::size_t at = std::size_t(y * first.width + x) * 3;
      differing += first.rgb[at] != second.rgb[at] || first.rgb[at + 1] != second.rgb[at + 1] ||
                   first.rgb[at + 2] != second.rgb[at + 2];
      dark += second.rgb[at] < 80 && second.rgb[at + 1] < 80 && second.rgb[at + 2] < 80;
    }
  }
  EXPECT_EQ(differing, 0);
  EXPECT_GT(dark, 20) << "the text \"1000\" is drawn";
}

ALCOHOL75_DRIVER_SUITE(Screenshot);

}  // namespace
