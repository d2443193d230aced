/*
 * Checks the window manager on a fresh 1024 × 768 headless screen per test: frame and client
 * geometry, reparenting, sibling z-order, destruction of whole subtrees, failure values for stale
 * handles, and painting order. The painting checks read the composed pixels with screenPixel.
 */
#include <gtest/gtest.h>

#include "platform/tests/test_windows.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kGreen = RGB(0, 255, 0);

class WindowManager : public ::testing::Test {
 protected:
  void SetUp() override { useFreshScreen(); }
};

TEST_F(WindowManager, CaptionWindowHasFrameAndTitleBarAroundItsClientArea) {
  const HWND top = createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {100, 50, 635, 375}, kRed);
  RECT client;
  GetClientRect(top, &client);
  // The outer size is 535 × 325 (635 − 100, 375 − 50). With frames of 3 and a caption of 18, for
  // example, the client area would be 529 × 301.
  EXPECT_EQ(client.right, 535 - 2 * GetSystemMetrics(SM_CXDLGFRAME));
  EXPECT_EQ(client.bottom,
            325 - 2 * GetSystemMetrics(SM_CYDLGFRAME) - GetSystemMetrics(SM_CYCAPTION));
  POINT origin{0, 0};
  ClientToScreen(top, &origin);
  EXPECT_EQ(origin.x, 100 + GetSystemMetrics(SM_CXDLGFRAME));
  RECT adjusted{0, 0, client.right, client.bottom};
  // AdjustWindowRectEx turns the client size back into the original outer size.
  AdjustWindowRectEx(&adjusted, WS_CAPTION | WS_SYSMENU, FALSE, 0);
  EXPECT_EQ(adjusted.right - adjusted.left, 535);
  EXPECT_EQ(adjusted.bottom - adjusted.top, 325);
  DestroyWindow(top);
}

TEST_F(WindowManager, SetParentKeepsLeftAndTopRelativeToTheNewParent) {
  const HWND top = createPainted(nullptr, WS_POPUP, {10, 10, 410, 310}, kRed);
  const HWND box = createPainted(top, WS_CHILD, {50, 60, 250, 200}, kBlue);
  const HWND child = createPainted(top, WS_CHILD, {5, 7, 25, 27}, kGreen);
  // SetParent returns the old parent.
  EXPECT_EQ(SetParent(child, box), top);
  EXPECT_EQ(GetParent(child), box);
  RECT rect;
  GetWindowRect(child, &rect);
  // The offset of 5, 7 is kept relative to box, so in screen coordinates the window sits at 10 +
  // 50 + 5.
  EXPECT_EQ(rect.left, 10 + 50 + 5);
  EXPECT_EQ(rect.top, 10 + 60 + 7);
  // box is child's parent, so making box a child of child would create a cycle.
  EXPECT_EQ(SetParent(box, child), nullptr) << "a window cannot become its own descendant";
  DestroyWindow(top);
}

TEST_F(WindowManager, SetWindowPosPlacesSiblingsInZOrder) {
  const HWND top = createPainted(nullptr, WS_POPUP, {0, 0, 100, 100}, kRed);
  const HWND a = createPainted(top, WS_CHILD, {0, 0, 10, 10}, kRed);
  const HWND b = createPainted(top, WS_CHILD, {0, 0, 10, 10}, kRed);
  const HWND c = createPainted(top, WS_CHILD, {0, 0, 10, 10}, kRed);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a) << "new children go to the bottom";
  const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  // Puts a on top and chains b after a and c after b, giving the order a, b, c.
  SetWindowPos(a, HWND_TOP, 0, 0, 0, 0, keep);
  SetWindowPos(b, a, 0, 0, 0, 0, keep);
  SetWindowPos(c, b, 0, 0, 0, 0, keep);
  EXPECT_EQ(GetWindow(top, GW_CHILD), a);
  EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), b);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), c);
  EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
  // top is the parent, not a sibling, so the call fails.
  EXPECT_FALSE(SetWindowPos(a, top, 0, 0, 0, 0, keep)) << "insert-after must be a sibling";
  DestroyWindow(top);
}

TEST_F(WindowManager, DestroyWindowTakesTheChildrenAlong) {
  const HWND top = createPainted(nullptr, WS_POPUP, {0, 0, 100, 100}, kRed);
  const HWND child = createPainted(top, WS_CHILD, {0, 0, 10, 10}, kRed);
  const HWND grandchild = createPainted(child, WS_CHILD, {0, 0, 5, 5}, kRed);
  EXPECT_TRUE(DestroyWindow(top));
  EXPECT_FALSE(IsWindow(top));
  EXPECT_FALSE(IsWindow(child));
  EXPECT_FALSE(IsWindow(grandchild));
  // A second destroy of the same handle fails.
  EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(WindowManager, StaleHandlesGiveTheDocumentedFailureValues) {
  const HWND gone = createPainted(nullptr, WS_POPUP, {0, 0, 10, 10}, kRed);
  DestroyWindow(gone);
  RECT rect;
  char text[8] = "x";
  // SendMessageA to a stale handle returns 0 and sets the error.
  EXPECT_EQ(SendMessageA(gone, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
  EXPECT_FALSE(SetWindowTextA(gone, "a"));
  EXPECT_EQ(GetWindowTextA(gone, text, sizeof(text)), 0);
  // Even on failure the buffer is emptied.
  EXPECT_EQ(text[0], '\0');
  EXPECT_FALSE(GetWindowRect(gone, &rect));
  EXPECT_FALSE(ShowWindow(gone, SW_SHOW));
  EXPECT_FALSE(InvalidateRect(gone, nullptr, TRUE));
  EXPECT_EQ(CreateWindowExA(0, "NoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                            nullptr),
            nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_CANNOT_FIND_WND_CLASS));
  // A stale parent handle makes creation fail.
  EXPECT_EQ(CreateWindowExA(0, "RecordingWindow", "", WS_CHILD, 0, 0, 1, 1, gone, nullptr, nullptr,
                            nullptr),
            nullptr);
}

TEST_F(WindowManager, ParentWithClipChildrenDoesNotPaintOverItsChildren) {
  // The child is visible from creation, and SW_SHOWNA shows the parent without activating it.
  const HWND top = createPainted(nullptr, WS_POPUP | WS_CLIPCHILDREN, {0, 0, 100, 100}, kRed);
  const HWND child = createPainted(top, WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, kBlue);
  ShowWindow(top, SW_SHOWNA);
  UpdateWindow(top);
  EXPECT_EQ(screenPixel(15, 15), kBlue);
  EXPECT_EQ(screenPixel(50, 50), kRed);
  // Invalidating the whole parent with erase would cover the child, unless the parent's paint is
  // clipped around it.
  InvalidateRect(top, nullptr, TRUE);
  UpdateWindow(top);
  EXPECT_EQ(screenPixel(15, 15), kBlue) << "the parent's repaint is clipped around the child";
  (void)child;
  DestroyWindow(top);
}

// Without WS_CLIPCHILDREN the parent paints over the child, so the child must be repainted after
// it for blue to show.
TEST_F(WindowManager, ChildrenRepaintAfterAParentThatDoesNotClipThem) {
  const HWND top = createPainted(nullptr, WS_POPUP, {0, 0, 100, 100}, kRed);
  createPainted(top, WS_CHILD | WS_VISIBLE, {10, 10, 30, 30}, kBlue);
  ShowWindow(top, SW_SHOWNA);
  UpdateWindow(top);
  InvalidateRect(top, nullptr, TRUE);
  UpdateWindow(top);
  EXPECT_EQ(screenPixel(15, 15), kBlue);
  DestroyWindow(top);
}

TEST_F(WindowManager, HiddenWindowsDrawNothingAndHidingUncoversWhatIsBelow) {
  const HWND below = createPainted(nullptr, WS_POPUP, {0, 0, 100, 100}, kRed);
  const HWND above = createPainted(nullptr, WS_POPUP, {0, 0, 50, 50}, kBlue);
  ShowWindow(below, SW_SHOW);
  UpdateWindow(below);
  // above has no WS_VISIBLE yet, so the point shows below's red.
  EXPECT_EQ(screenPixel(20, 20), kRed) << "a hidden window must not draw";
  ShowWindow(above, SW_SHOW);
  // Without a window, RedrawWindow updates every window, which paints above where it now shows.
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(screenPixel(20, 20), kBlue);
  ShowWindow(above, SW_HIDE);
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  EXPECT_EQ(screenPixel(20, 20), kRed);
  DestroyWindow(above);
  DestroyWindow(below);
}

TEST_F(WindowManager, ScreenSizeIsTheHostsAndDesktopIsTheRoot) {
  // Replaces the fixture's 1024 × 768 screen with a larger one.
  useFreshScreen(1920, 1080);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
  RECT desktop;
  GetWindowRect(GetDesktopWindow(), &desktop);
  EXPECT_EQ(desktop.right, 1920);
  const HWND top = createPainted(nullptr, WS_POPUP, {0, 0, 10, 10}, kRed);
  // A top-level window has no parent, even though the desktop window spans the screen.
  EXPECT_EQ(GetParent(top), nullptr);
  DestroyWindow(top);
}

}  // namespace
