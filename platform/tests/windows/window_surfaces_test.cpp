#include <gtest/gtest.h>

#include "platform/hosts/host.h"
#include "platform/tests/test_windows.h"
#include "platform/windows/screen_composition.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);

COLORREF surfacePixel(HWND window, int x, int y) {
  const platform::Framebuffer* surface = platform::windowSurface(window);
  return surface == nullptr ? CLR_INVALID : platform::colorrefFromPixel(surface->pixel(x, y));
}

void paintEverything() {
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

class WindowSurfaces : public ::testing::Test {
 protected:
  void SetUp() override { useFreshScreen(); }
};

// A desktop shows each surface in a window of its own: a box over the main window must leave
// nothing of itself, frame included, in the main window's pixels.
TEST_F(WindowSurfaces, AWindowAboveLeavesNothingInTheSurfaceBelow) {
  const HWND below = createPainted(nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 200, 100}, kRed);
  const HWND above =
      createPainted(nullptr, WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {50, 20, 150, 90}, kBlue);
  paintEverything();
  for (int y = 0; y < 100; y += 3) {
    for (int x = 0; x < 200; x += 3) ASSERT_EQ(surfacePixel(below, x, y), kRed) << x << "," << y;
  }
  EXPECT_EQ(platform::screenPixel(100, 80), kBlue) << "the box's client area is on top";
  EXPECT_NE(platform::screenPixel(100, 22), kRed) << "the box's caption is on top";
  EXPECT_EQ(platform::screenPixel(10, 10), kRed);
  // Moving the box away shows the window below as it drew itself.
  SetWindowPos(above, nullptr, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  paintEverything();
  EXPECT_EQ(platform::screenPixel(100, 80), kRed);
  DestroyWindow(above);
  DestroyWindow(below);
}

// Each surface is as large as its window, whatever the screen, and reaches past the screen's
// edge, as a desktop may show a window the screen of the window system does not hold whole.
TEST_F(WindowSurfaces, ASurfaceIsTheWindowsSizeOnEveryScreen) {
  for (const SIZE screen : {SIZE{320, 200}, SIZE{3840, 2160}}) {
    useFreshScreen(screen.cx, screen.cy);
    const HWND window = createPainted(nullptr, WS_POPUP | WS_VISIBLE, {300, 150, 500, 250}, kRed);
    paintEverything();
    const platform::Framebuffer* surface = platform::windowSurface(window);
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->width(), 200);
    EXPECT_EQ(surface->height(), 100);
    EXPECT_EQ(surfacePixel(window, 199, 99), kRed) << "drawn past the screen's edge";
    DestroyWindow(window);
  }
}

TEST_F(WindowSurfaces, AWindowThatHasNotDrawnShowsBlack) {
  const HWND window = createPainted(nullptr, WS_POPUP | WS_VISIBLE, {0, 0, 40, 40}, kRed);
  EXPECT_EQ(platform::windowSurface(window), nullptr);
  EXPECT_EQ(platform::screenPixel(10, 10), RGB(0, 0, 0));
  paintEverything();
  EXPECT_EQ(platform::screenPixel(10, 10), kRed);
  DestroyWindow(window);
}

TEST_F(WindowSurfaces, ComposedPictureIsCutToTheScreen) {
  const HWND window = createPainted(nullptr, WS_POPUP | WS_VISIBLE, {1000, 700, 1100, 800}, kBlue);
  paintEverything();
  const platform::Framebuffer picture = platform::composeScreen({990, 690, 1100, 800});
  ASSERT_EQ(picture.width(), 34);
  ASSERT_EQ(picture.height(), 78);
  EXPECT_EQ(platform::colorrefFromPixel(picture.pixel(5, 5)), GetSysColor(COLOR_DESKTOP));
  EXPECT_EQ(platform::colorrefFromPixel(picture.pixel(20, 20)), kBlue);
  EXPECT_EQ(platform::composeScreen({2000, 0, 2100, 10}).width(), 0);
  DestroyWindow(window);
}

}  // namespace
