// The paint cycle: update regions, their erase flag, validation and WM_PAINT.
#include <gtest/gtest.h>

#include "api_windows.h"

namespace {

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class PaintCycle : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND window = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 210, 110});

  void SetUp() override {
    handleWaitingMessages();
    windows.clear();
  }
  RECT updateRect() {
    RECT rect{-1, -1, -1, -1};
    GetUpdateRect(window, &rect, FALSE);
    return rect;
  }
};

struct ValidateCase {
  const char* name;
  RECT invalid;
  RECT validated;
  RECT remaining;  // Bounds of what is left; empty when nothing is.
};

class Validate : public PaintCycle, public ::testing::WithParamInterface<ValidateCase> {};

// ValidateRect takes its rectangle out of the update region; the bounds of what is left remain.
TEST_P(Validate, TakesItsRectangleOutOfTheUpdateRegion) {
  const ValidateCase& row = GetParam();
  InvalidateRect(window, &row.invalid, FALSE);
  ValidateRect(window, &row.validated);
  const bool left = !IsRectEmpty(&row.remaining);
  RECT rect{};
  EXPECT_EQ(GetUpdateRect(window, &rect, FALSE) != FALSE, left);
  if (left) {
    EXPECT_TRUE(sameRect(rect, row.remaining))
        << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  }
  ValidateRect(window, nullptr);
  EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, Validate,
    ::testing::Values(ValidateCase{"whole", {0, 0, 100, 50}, {0, 0, 100, 50}, {}},
                      ValidateCase{"covering", {10, 10, 20, 20}, {0, 0, 200, 100}, {}},
                      ValidateCase{"leftHalf", {0, 0, 100, 50}, {0, 0, 50, 50}, {50, 0, 100, 50}},
                      ValidateCase{"middle", {0, 0, 100, 50}, {40, 0, 60, 50}, {0, 0, 100, 50}},
                      ValidateCase{"elsewhere", {0, 0, 10, 10}, {50, 50, 60, 60}, {0, 0, 10, 10}}),
    [](const ::testing::TestParamInfo<ValidateCase>& testCase) { return testCase.param.name; });

// Two invalidated rectangles make one region; validating one of them leaves the other exactly.
TEST_F(PaintCycle, TheUpdateRegionIsARegionNotABoundingBox) {
  const RECT a{0, 0, 10, 10};
  const RECT b{50, 50, 60, 60};
  InvalidateRect(window, &a, FALSE);
  InvalidateRect(window, &b, FALSE);
  EXPECT_TRUE(sameRect(updateRect(), {0, 0, 60, 60}));
  ValidateRect(window, &a);
  EXPECT_TRUE(sameRect(updateRect(), b));
}

TEST_F(PaintCycle, InvalidationIsCutToTheClientArea) {
  const RECT beyond{150, 50, 400, 400};
  InvalidateRect(window, &beyond, FALSE);
  EXPECT_TRUE(sameRect(updateRect(), {150, 50, 200, 100}));
}

// BeginPaint hands over the update region's bounds and erases first when asked; the region is
// then empty.
TEST_F(PaintCycle, BeginPaintErasesWhenAskedAndValidates) {
  for (const BOOL erase : {FALSE, TRUE}) {
    windows.clear();
    const RECT area{5, 5, 25, 15};
    InvalidateRect(window, &area, erase);
    PAINTSTRUCT paint{};
    ASSERT_NE(BeginPaint(window, &paint), nullptr);
    EXPECT_TRUE(sameRect(paint.rcPaint, area));
    EXPECT_FALSE(paint.fErase) << "the class's brush erased it";
    EndPaint(window, &paint);
    EXPECT_EQ(windows.received({WM_ERASEBKGND}).size(), erase ? 1u : 0u);
    EXPECT_FALSE(GetUpdateRect(window, nullptr, FALSE));
  }
}

// A background that the window does not erase is left to WM_PAINT: fErase is then TRUE.
TEST_F(PaintCycle, AnUnerasedBackgroundIsReportedToThePainter) {
  windows.handle(WM_ERASEBKGND, [](HWND, UINT, WPARAM, LPARAM) -> LRESULT { return 0; });
  InvalidateRect(window, nullptr, TRUE);
  PAINTSTRUCT paint{};
  BeginPaint(window, &paint);
  EXPECT_TRUE(paint.fErase);
  EndPaint(window, &paint);
}

// GetUpdateRect with bErase erases a background that waits for it, once.
TEST_F(PaintCycle, GetUpdateRectErasesWhenAsked) {
  InvalidateRect(window, nullptr, TRUE);
  RECT rect;
  EXPECT_TRUE(GetUpdateRect(window, &rect, FALSE));
  EXPECT_TRUE(windows.received({WM_ERASEBKGND}).empty());
  EXPECT_TRUE(GetUpdateRect(window, &rect, TRUE));
  EXPECT_EQ(windows.received({WM_ERASEBKGND}).size(), 1u);
  PAINTSTRUCT paint{};
  BeginPaint(window, &paint);
  EndPaint(window, &paint);
  EXPECT_EQ(windows.received({WM_ERASEBKGND}).size(), 1u) << "erased already";
}

// UpdateWindow sends WM_PAINT at once, parents before children, and nothing when all is valid.
TEST_F(PaintCycle, UpdateWindowPaintsNowParentsFirst) {
  const HWND child = windows.create(window, WS_CHILD | WS_VISIBLE, {0, 0, 20, 20});
  handleWaitingMessages();
  windows.clear();
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  const std::vector<Received> paints = windows.received({WM_PAINT});
  ASSERT_EQ(paints.size(), 2u);
  EXPECT_EQ(paints[0].window, window);
  EXPECT_EQ(paints[1].window, child);
  windows.clear();
  UpdateWindow(window);
  EXPECT_TRUE(windows.received({WM_PAINT}).empty());
}

// Invalidating a parent that does not clip its children invalidates the children it covers.
TEST_F(PaintCycle, ChildrenShareTheirParentsInvalidation) {
  const HWND inside = windows.create(window, WS_CHILD | WS_VISIBLE, {0, 0, 20, 20});
  const HWND outside = windows.create(window, WS_CHILD | WS_VISIBLE, {100, 50, 120, 70});
  handleWaitingMessages();
  const RECT corner{0, 0, 30, 30};
  InvalidateRect(window, &corner, FALSE);
  EXPECT_TRUE(GetUpdateRect(inside, nullptr, FALSE));
  EXPECT_FALSE(GetUpdateRect(outside, nullptr, FALSE));
}

TEST_F(PaintCycle, RedrawWindowValidatesItsRectangle) {
  InvalidateRect(window, nullptr, FALSE);
  const RECT top{0, 0, 200, 50};
  RedrawWindow(window, &top, nullptr, RDW_VALIDATE);
  EXPECT_TRUE(sameRect(updateRect(), {0, 50, 200, 100}));
}

}  // namespace
