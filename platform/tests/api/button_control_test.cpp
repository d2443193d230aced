// The system's BUTTON control: group boxes and automatic radio buttons.
#include <gtest/gtest.h>

#include "api_windows.h"
#include "suite_host.h"

namespace {

class ButtonControl : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND parent = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 410, 310});

  void SetUp() override {
    handleWaitingMessages();
    windows.clear();
  }
  HWND button(const char* text, DWORD style, RECT place, int id) {
    return CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, place.left,
                           place.top, place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleA(nullptr),
                           nullptr);
  }
  std::vector<int> clicksFrom() {
    std::vector<int> ids;
    for (const Received& entry : windows.received({WM_COMMAND})) {
      if (HIWORD(entry.wParam) == BN_CLICKED) ids.push_back(LOWORD(entry.wParam));
    }
    return ids;
  }
  static bool checked(HWND window) {
    return SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
  }
};

// Checking an automatic radio button unchecks the others of its group, which ends at the next
// sibling with WS_GROUP; the parent hears of the click after the check marks changed.
TEST_F(ButtonControl, AutoRadioUnchecksOnlyItsOwnGroup) {
  const HWND a1 = button("a1", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
  const HWND a2 = button("a2", BS_AUTORADIOBUTTON, {10, 40, 100, 60}, 2);
  const HWND b1 = button("b1", BS_AUTORADIOBUTTON | WS_GROUP, {200, 10, 300, 30}, 3);
  const HWND b2 = button("b2", BS_AUTORADIOBUTTON, {200, 40, 300, 60}, 4);
  SendMessageA(a1, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(b1, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_TRUE(clicksFrom().empty()) << "BM_SETCHECK notifies nobody";
  bool a1CheckedWhenTold = true;
  windows.handle(WM_COMMAND, [&](HWND, UINT, WPARAM, LPARAM) -> LRESULT {
    a1CheckedWhenTold = checked(a1);
    return 0;
  });
  SendMessageA(a2, BM_CLICK, 0, 0);
  EXPECT_TRUE(checked(a2));
  EXPECT_FALSE(checked(a1));
  EXPECT_TRUE(checked(b1)) << "another group";
  EXPECT_FALSE(checked(b2));
  EXPECT_FALSE(a1CheckedWhenTold);
  EXPECT_EQ(clicksFrom(), std::vector<int>{2});
}

TEST_F(ButtonControl, CheckStatesComeBackAsSet) {
  const HWND radio = button("r", BS_AUTORADIOBUTTON, {10, 10, 100, 30}, 1);
  const HWND group = button("g", BS_GROUPBOX, {10, 50, 200, 150}, 2);
  for (const WPARAM state : {BST_CHECKED, BST_UNCHECKED}) {
    SendMessageA(radio, BM_SETCHECK, state, 0);
    EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), LRESULT(state));
  }
  SendMessageA(group, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(group, BM_GETCHECK, 0, 0), BST_UNCHECKED) << "a group box has no mark";
}

// A group box is transparent to the mouse: its hit test says so, and a click on it reaches the
// window below.
TEST_F(ButtonControl, GroupBoxesLetClicksThrough) {
  const HWND group = button("g", BS_GROUPBOX, {10, 50, 200, 150}, 7);
  const POINT centre = centreOf(group);
  EXPECT_EQ(SendMessageA(group, WM_NCHITTEST, 0, MAKELPARAM(centre.x, centre.y)),
            LRESULT(HTTRANSPARENT));
  SetFocus(parent);
  handleWaitingMessages();
  windows.clear();
  pressMouseButton(centre);
  releaseMouseButton(centre);
  handleWaitingMessages();
  const std::vector<Received> presses = windows.received({WM_LBUTTONDOWN});
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_EQ(presses[0].window, parent);
}

// A click with the mouse checks an automatic radio button and notifies its parent.
TEST_F(ButtonControl, AMouseClickChecksARadioButton) {
  const HWND first = button("1", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
  const HWND second = button("2", BS_AUTORADIOBUTTON, {10, 40, 100, 60}, 2);
  SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
  SetFocus(parent);
  handleWaitingMessages();
  windows.clear();
  pressMouseButton(centreOf(second));
  releaseMouseButton(centreOf(second));
  handleWaitingMessages();
  EXPECT_TRUE(checked(second));
  EXPECT_FALSE(checked(first));
  EXPECT_EQ(GetFocus(), second);
  EXPECT_EQ(clicksFrom(), std::vector<int>{2});
  EXPECT_EQ(GetCapture(), nullptr);
}

// A checked automatic radio button that gets the focus tells nobody of a click; an unchecked one
// that gets it otherwise than by the mouse tells its parent it was clicked on our layer.
TEST_F(ButtonControl, FocusOnAnUncheckedAutoRadioButtonNotifiesAClick) {
  const HWND first = button("1", BS_AUTORADIOBUTTON | WS_GROUP, {10, 10, 100, 30}, 1);
  const HWND second = button("2", BS_AUTORADIOBUTTON, {10, 40, 100, 60}, 2);
  SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
  SetFocus(parent);
  windows.clear();
  SetFocus(first);
  EXPECT_TRUE(clicksFrom().empty());
  SetFocus(second);
  // Wine's buttons send nothing here; Windows leaves it undocumented.
  if (!runningOnWine()) {
    EXPECT_EQ(clicksFrom(), std::vector<int>{2});
  }
}

// Space on the focused button clicks it when the key goes up.
TEST_F(ButtonControl, SpaceClicksOnRelease) {
  const HWND radio = button("r", BS_AUTORADIOBUTTON, {10, 10, 100, 30}, 5);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  SetFocus(radio);
  windows.clear();
  SendMessageA(radio, WM_KEYDOWN, VK_SPACE, 0x00390001);
  EXPECT_TRUE(clicksFrom().empty());
  SendMessageA(radio, WM_KEYUP, VK_SPACE, LPARAM(0xC0390001u));
  EXPECT_EQ(clicksFrom(), std::vector<int>{5});
}

}  // namespace
