// SetWindowPos and ShowWindow, and the messages that tell a window it moved, changed size or
// appeared.
#include <gtest/gtest.h>

#include "api_windows.h"

namespace {

// Tests pass this list to pick out the placement messages from what the windows record, so
// painting, activation and other traffic never enter the sequences they compare.
const std::vector<UINT> kPlaceMessages = {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE,
                                          WM_SIZE, WM_SHOWWINDOW};

// A visible popup with a bordered child inside it; the border makes the child's client area
// smaller than its window rectangle, which the WM_MOVE and WM_SIZE checks depend on.
class WindowPosition : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND parent = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
  HWND child = windows.create(parent, WS_CHILD | WS_VISIBLE | WS_BORDER, {10, 20, 110, 70});

  // Creation's messages are handled and then forgotten, so each test sees only what its own calls
  // cause.
  void SetUp() override {
    handleWaitingMessages();
    windows.clear();
  }
};

// x, y, cx and cy go to SetWindowPos as given, flags are joined with SWP_NOZORDER and
// SWP_NOACTIVATE, and expected is the child's placement messages in the order they must arrive.
struct MoveCase {
  const char* name;
  int x, y, cx, cy;
  UINT flags;
  std::vector<UINT> expected;
};

class SetWindowPosMessages : public WindowPosition,
                             public ::testing::WithParamInterface<MoveCase> {};

// The window hears WM_WINDOWPOSCHANGING before and WM_WINDOWPOSCHANGED after the change, and
// from the default procedure WM_MOVE and WM_SIZE for what did change.
TEST_P(SetWindowPosMessages, ChangingChangedThenMoveAndSize) {
  const MoveCase& row = GetParam();
  // SWP_NOZORDER and SWP_NOACTIVATE keep z-order and activation out of the change, so only a move,
  // a resize or a hide shapes the sequence.
  ASSERT_TRUE(SetWindowPos(child, nullptr, row.x, row.y, row.cx, row.cy,
                           row.flags | SWP_NOZORDER | SWP_NOACTIVATE));
  EXPECT_EQ(windows.messagesOf(child, kPlaceMessages), row.expected);
}

// In "hide", neither place nor size changes, so no WM_MOVE or WM_SIZE follows. Hiding through
// SetWindowPos is expected to send no WM_SHOWWINDOW, unlike ShowWindow further down.
INSTANTIATE_TEST_SUITE_P(
    Changes, SetWindowPosMessages,
    ::testing::Values(
        MoveCase{"move", 30, 40, 0, 0, SWP_NOSIZE,
                 {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE}},
        MoveCase{"resize", 0, 0, 50, 60, SWP_NOMOVE,
                 {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_SIZE}},
        MoveCase{"both", 30, 40, 50, 60, 0,
                 {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}},
        MoveCase{"hide", 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_HIDEWINDOW,
                 {WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}}),
    [](const ::testing::TestParamInfo<MoveCase>& testCase) { return testCase.param.name; });

// WM_MOVE gives the client area's corner in the parent's client area, WM_SIZE the client size.
TEST_F(WindowPosition, MoveAndSizeCarryTheClientArea) {
  // The child starts at 10,20 at 100 by 50. Going to 30,40 at 50 by 60 changes both, so exactly
  // one WM_MOVE and one WM_SIZE are due.
  SetWindowPos(child, nullptr, 30, 40, 50, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  const std::vector<Received> seen = windows.received({WM_MOVE, WM_SIZE});
  RECT client;
  GetClientRect(child, &client);
  POINT corner{0, 0};
  // Mapping the child's client origin into the parent gives the point WM_MOVE must carry. Because
  // of the border, that is the client corner, not the window corner at 30,40.
  MapWindowPoints(child, parent, &corner, 1);
  for (const Received& entry : seen) {
    if (entry.message == WM_MOVE) {
      // Both coordinates are packed as 16-bit halves of lParam and may be negative, so they are
      // read as short.
      EXPECT_EQ(short(LOWORD(entry.lParam)), corner.x);
      EXPECT_EQ(short(HIWORD(entry.lParam)), corner.y);
    } else {
      // GetClientRect starts at 0,0, so its right and bottom are the client width and height.
      EXPECT_EQ(entry.wParam, WPARAM(SIZE_RESTORED));
      EXPECT_EQ(LOWORD(entry.lParam), client.right);
      EXPECT_EQ(HIWORD(entry.lParam), client.bottom);
    }
  }
  // The loop checks only what arrived; this count also fails the test when either message is
  // missing or repeated.
  EXPECT_EQ(seen.size(), 2u);
}

// What the window writes into the WINDOWPOS of WM_WINDOWPOSCHANGING is what happens.
TEST_F(WindowPosition, ChangingMayAlterTheNewPlace) {
  // Only the width is altered. The height of 60 then shows that the rest of the request passes
  // through unchanged.
  windows.handle(WM_WINDOWPOSCHANGING, [](HWND, UINT, WPARAM, LPARAM lParam) -> LRESULT {
    auto* place = reinterpret_cast<WINDOWPOS*>(lParam);
    if (!(place->flags & SWP_NOSIZE)) place->cx = 77;
    return 0;
  });
  SetWindowPos(child, nullptr, 0, 0, 50, 60, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT rect;
  GetWindowRect(child, &rect);
  EXPECT_EQ(rect.right - rect.left, 77);
  EXPECT_EQ(rect.bottom - rect.top, 60);
}

// The first call, made before the handler is installed, sets 50 by 60. The second moves one pixel
// with SWP_NOSIZE and zero sizes, yet WINDOWPOS is expected to carry the current 50 by 60.
TEST_F(WindowPosition, ChangedTellsTheNewPlace) {
  SetWindowPos(child, nullptr, 30, 40, 50, 60, SWP_NOZORDER | SWP_NOACTIVATE);
  bool found = false;
  windows.handle(WM_WINDOWPOSCHANGED, [&](HWND window, UINT message, WPARAM wParam,
                                          LPARAM lParam) -> LRESULT {
    const auto* place = reinterpret_cast<const WINDOWPOS*>(lParam);
    found = place->hwnd == child && place->x == 31 && place->y == 41 && place->cx == 50 &&
            place->cy == 60;
    // The default procedure still runs, so the WM_MOVE it produces from WM_WINDOWPOSCHANGED is not
    // lost.
    return DefWindowProcA(window, message, wParam, lParam);
  });
  SetWindowPos(child, nullptr, 31, 41, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(found);
}

// ShowWindow sends WM_SHOWWINDOW, then the window changes place in z-order and visibility;
// showing a shown window or hiding a hidden one sends nothing and returns the old state.
TEST_F(WindowPosition, ShowWindowMessagesAndResult) {
  // ShowWindow's result is the visibility before the call; the child was created WS_VISIBLE.
  EXPECT_TRUE(ShowWindow(child, SW_HIDE)) << "it was visible";
  EXPECT_EQ(windows.messagesOf(child, kPlaceMessages),
            (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
  windows.clear();
  EXPECT_FALSE(ShowWindow(child, SW_HIDE));
  EXPECT_TRUE(windows.received(kPlaceMessages).empty());
  // SW_SHOWNA shows without activating. It returns FALSE because the previous call left the child
  // hidden.
  EXPECT_FALSE(ShowWindow(child, SW_SHOWNA));
  EXPECT_EQ(windows.messagesOf(child, kPlaceMessages),
            (std::vector<UINT>{WM_SHOWWINDOW, WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED}));
  const std::vector<Received> shown = windows.received({WM_SHOWWINDOW});
  ASSERT_EQ(shown.size(), 1u);
  // WM_SHOWWINDOW's wParam is TRUE when the window is being shown.
  EXPECT_EQ(shown[0].wParam, WPARAM(TRUE));
}

// MoveWindow takes a width and a height, not a right and a bottom. Converting the window
// rectangle's screen corner back into the parent's client area must give 5,6 again.
TEST_F(WindowPosition, MoveWindowPlacesInTheParentsClientArea) {
  MoveWindow(child, 5, 6, 70, 80, TRUE);
  RECT rect;
  GetWindowRect(child, &rect);
  POINT corner{rect.left, rect.top};
  ScreenToClient(parent, &corner);
  EXPECT_EQ(corner.x, 5);
  EXPECT_EQ(corner.y, 6);
  EXPECT_EQ(rect.right - rect.left, 70);
  EXPECT_EQ(rect.bottom - rect.top, 80);
}

}  // namespace
