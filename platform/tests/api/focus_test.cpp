// Keyboard focus, activation of top-level windows and mouse capture.
#include <gtest/gtest.h>

#include "api_windows.h"

namespace {

class Focus : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND first = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 210, 110});
  HWND firstChild = windows.create(first, WS_CHILD | WS_VISIBLE, {0, 0, 50, 20});
  HWND second = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {300, 10, 500, 110});
  HWND secondChild = windows.create(second, WS_CHILD | WS_VISIBLE, {0, 0, 50, 20});

  void SetUp() override {
    SetFocus(firstChild);
    handleWaitingMessages();
    windows.clear();
  }
};

// The window losing the focus hears of it first, naming the new one, then the new one hears,
// naming the old one; SetFocus returns the old one.
TEST_F(Focus, KillFocusThenSetFocusEachNamingTheOther) {
  const HWND sibling = windows.create(first, WS_CHILD | WS_VISIBLE, {60, 0, 110, 20});
  EXPECT_EQ(SetFocus(sibling), firstChild);
  EXPECT_EQ(GetFocus(), sibling);
  const std::vector<Received> seen = windows.received({WM_KILLFOCUS, WM_SETFOCUS});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].window, firstChild);
  EXPECT_EQ(seen[0].message, UINT(WM_KILLFOCUS));
  EXPECT_EQ(reinterpret_cast<HWND>(seen[0].wParam), sibling);
  EXPECT_EQ(seen[1].window, sibling);
  EXPECT_EQ(seen[1].message, UINT(WM_SETFOCUS));
  EXPECT_EQ(reinterpret_cast<HWND>(seen[1].wParam), firstChild);
}

TEST_F(Focus, SettingTheSameFocusAgainSendsNothing) {
  EXPECT_EQ(SetFocus(firstChild), firstChild);
  EXPECT_TRUE(windows.received({WM_KILLFOCUS, WM_SETFOCUS}).empty());
}

// Focusing a window inside another top-level window activates that one first: the old active
// window is deactivated, naming the new one, then the new one is activated.
TEST_F(Focus, FocusInAnotherTopLevelWindowActivatesIt) {
  ASSERT_EQ(GetActiveWindow(), first);
  SetFocus(secondChild);
  EXPECT_EQ(GetActiveWindow(), second);
  EXPECT_EQ(GetFocus(), secondChild);
  const std::vector<Received> seen = windows.received({WM_ACTIVATE, WM_SETFOCUS});
  ASSERT_GE(seen.size(), 3u);
  EXPECT_EQ(seen[0].window, first);
  EXPECT_EQ(LOWORD(seen[0].wParam), WA_INACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(seen[0].lParam), second);
  EXPECT_EQ(seen[1].window, second);
  EXPECT_EQ(LOWORD(seen[1].wParam), WA_ACTIVE);
  EXPECT_EQ(reinterpret_cast<HWND>(seen[1].lParam), first);
  EXPECT_EQ(seen.back().window, secondChild);
  EXPECT_EQ(seen.back().message, UINT(WM_SETFOCUS));
}

// Showing a top-level window activates it and the default procedure gives it the focus;
// SW_SHOWNA shows it and leaves the activation alone.
TEST_F(Focus, ShowingActivatesUnlessToldNotTo) {
  const HWND quiet = windows.create(nullptr, WS_POPUP, {0, 200, 50, 250});
  ShowWindow(quiet, SW_SHOWNA);
  EXPECT_TRUE(IsWindowVisible(quiet));
  EXPECT_EQ(GetActiveWindow(), first);
  const HWND shown = windows.create(nullptr, WS_POPUP, {100, 200, 150, 250});
  ShowWindow(shown, SW_SHOW);
  EXPECT_EQ(GetActiveWindow(), shown);
  EXPECT_EQ(GetFocus(), shown);
}

TEST_F(Focus, DestroyingTheFocusedWindowLeavesNoFocusInside) {
  DestroyWindow(firstChild);
  EXPECT_NE(GetFocus(), firstChild);
  EXPECT_EQ(GetActiveWindow(), first);
}

TEST_F(Focus, DestroyingTheActiveOwnedWindowActivatesItsOwner) {
  const HWND owned = windows.create(second, WS_POPUP | WS_VISIBLE, {0, 300, 50, 350});
  SetFocus(owned);
  ASSERT_EQ(GetActiveWindow(), owned);
  DestroyWindow(owned);
  EXPECT_EQ(GetActiveWindow(), second);
}

// Capture: SetCapture returns the window that had it; losing it is told by WM_CAPTURECHANGED,
// naming the new holder.
TEST_F(Focus, CaptureChangesAreToldToTheWindowLosingIt) {
  EXPECT_EQ(SetCapture(firstChild), nullptr);
  EXPECT_EQ(GetCapture(), firstChild);
  EXPECT_EQ(SetCapture(first), firstChild);
  EXPECT_TRUE(ReleaseCapture());
  EXPECT_EQ(GetCapture(), nullptr);
  const std::vector<Received> seen = windows.received({WM_CAPTURECHANGED});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].window, firstChild);
  EXPECT_EQ(reinterpret_cast<HWND>(seen[0].lParam), first);
  EXPECT_EQ(seen[1].window, first);
  EXPECT_EQ(seen[1].lParam, 0);
}

// Disabling the window that has the focus takes the focus away; disabling its parent does not.
TEST_F(Focus, DisablingTakesTheFocusFromTheDisabledWindowOnly) {
  EnableWindow(first, FALSE);
  EXPECT_EQ(GetFocus(), firstChild);
  EnableWindow(first, TRUE);
  EnableWindow(firstChild, FALSE);
  EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(Focus, EnableWindowSendsWmEnableOnlyOnAChange) {
  EXPECT_FALSE(EnableWindow(second, FALSE)) << "it was enabled";
  EXPECT_TRUE(EnableWindow(second, FALSE)) << "it was disabled";
  EXPECT_FALSE(IsWindowEnabled(second));
  EXPECT_TRUE(EnableWindow(second, TRUE));
  EXPECT_TRUE(IsWindowEnabled(second));
  const std::vector<Received> seen = windows.received({WM_ENABLE});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].wParam, WPARAM(FALSE));
  EXPECT_EQ(seen[1].wParam, WPARAM(TRUE));
}

}  // namespace
