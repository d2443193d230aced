/*
 * Tests composePagePicture, which gathers the shown top-level windows into one RGBA picture
 * covering their bounding rectangle. Each test starts from useFreshScreen and makes popup windows
 * painted in one colour through the fixture, which destroys them all in TearDown. Pixels are
 * checked through rgbaAt, which indexes the flat buffer row by row from the picture's own corner.
 */
#include "platform/hosts/browser/page_picture.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/tests/test_windows.h"

namespace {

// x and y count from the picture's top-left, not the screen's; with the width of 250, pixel
// (10,140) starts at byte (140*250+10)*4 = 140040.
std::array<int, 4> rgbaAt(const platform::PagePicture& picture, int x, int y) {
  const int width = picture.area.right - picture.area.left;
  const std::size_t at = (std::size_t(y) * width + x) * 4;
  return {picture.rgba[at], picture.rgba[at + 1], picture.rgba[at + 2], picture.rgba[at + 3]};
}

class PagePicture : public ::testing::Test {
 protected:
  void SetUp() override { useFreshScreen(); }
  void TearDown() override {
    for (const HWND window : windows_) DestroyWindow(window);
  }
  HWND create(DWORD style, RECT place, COLORREF color) {
    return windows_.emplace_back(createPainted(nullptr, style, place, color));
  }

 private:
  std::vector<HWND> windows_;
};

// The picture spans the shown windows, the topmost drawn last, in the canvas's byte order;
// where no window is, it is transparent.
TEST_F(PagePicture, ShowsTheWindowsInTheirOrderAndNothingElse) {
  const HWND below = create(WS_POPUP | WS_VISIBLE, {100, 50, 300, 150}, RGB(255, 0, 0));
  create(WS_POPUP | WS_VISIBLE, {250, 100, 350, 200}, RGB(0, 0, 255));
  create(WS_POPUP, {0, 0, 20, 20}, RGB(0, 255, 0));  // Hidden.
  // Sending the red window to the bottom leaves the blue one above it where they overlap; the
  // redraw makes both paint before the capture.
  SetWindowPos(below, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);

  const platform::PagePicture picture = platform::composePagePicture();
  EXPECT_EQ(picture.area.left, 100);
  EXPECT_EQ(picture.area.top, 50);
  EXPECT_EQ(picture.area.right, 350);
  EXPECT_EQ(picture.area.bottom, 200);
  // The union of the two shown windows, 250 by 150 pixels; the hidden green one at the origin must
  // not stretch it to 0,0.
  ASSERT_EQ(picture.rgba.size(), std::size_t(250 * 150 * 4));
  EXPECT_EQ(rgbaAt(picture, 10, 10), (std::array<int, 4>{255, 0, 0, 255}));
  // Picture pixel (175,75) is screen (275,125), inside both windows, so blue shows the topmost;
  // (10,140) is screen (110,190), outside both.
  EXPECT_EQ(rgbaAt(picture, 175, 75), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_EQ(rgbaAt(picture, 10, 140), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(PagePicture, IsEmptyWithoutAShownWindow) {
  create(WS_POPUP, {0, 0, 20, 20}, RGB(0, 255, 0));
  const platform::PagePicture picture = platform::composePagePicture();
  EXPECT_TRUE(IsRectEmpty(&picture.area));
  EXPECT_TRUE(picture.rgba.empty());
}

}  // namespace
