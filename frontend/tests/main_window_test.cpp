/*
 * Drives the main window's key handling on the headless host. The fixture attaches the native
 * controls, runs no handlers, and records each raised event with the control that held the focus
 * at that moment. It then shows the window. pressOn passes a WM_KEYDOWN through preTranslateKey,
 * whose true result means the key was consumed. The tests cover the initial focus, arrow keys
 * between the radio buttons, Tab over the order ranked at the time of the press, keys left to the
 * controls, and focus restored after switching programs.
 */
#include "frontend/main_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/event_dispatcher.h"
#include "frontend/focus_order.h"
#include "frontend/native_control.h"
#include "frontend/tests/built_window.h"
#ifndef _WIN32
#include "platform/hosts/input.h"
#endif

namespace {

#ifndef _WIN32
// The built window, shown and active, with its records; no handler runs, and every event is
// noted with the control that has the focus when it is raised.
class KeyHandling : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.built_ok);
    attachNativeControls(window.built);
    eventDispatcher().setModel(nullptr);
    eventDispatcher().setObserver([this](UnitNumber control, EventKind event, bool) {
      events.push_back({control, event, GetFocus()});
    });
    ShowWindow(window.built.window, SW_SHOW);
  }
  // The observer captures this and must not outlive the fixture.
  void TearDown() override { eventDispatcher().setObserver(nullptr); }

  bool pressOn(HWND target, WPARAM key) {
    // lParam 1 is a repeat count of one.
    const MSG msg{target, WM_KEYDOWN, key, 1, 0, {}};
    return preTranslateKey(window.built.window, msg);
  }
  bool checked(UnitNumber radio) {
    return SendMessageA(window.control(radio), BM_GETCHECK, 0, 0) == BST_CHECKED;
  }

  struct Event {
    UnitNumber control;
    EventKind event;
    HWND focus;
    bool operator==(const Event&) const = default;
  };
  BuiltWindow window;
  std::vector<Event> events;
};

TEST_F(KeyHandling, ShowingTheWindowPutsTheFocusOnTheFirstRadioButton) {
  EXPECT_EQ(GetFocus(), window.control(unit_numbers::单选框1));
}

// Each arrow key moves to the other radio button, wrapping around: the new one is checked and
// its clicked event raised while the focus is still on the old one; then the focus moves.
TEST_F(KeyHandling, ArrowKeysCheckAndRaiseClickedBeforeTheFocusMoves) {
  const HWND first = window.control(unit_numbers::单选框1);
  const HWND second = window.control(unit_numbers::单选框2);
  struct Row {
    WPARAM key;
    HWND from;
    UnitNumber to;
  } const rows[] = {{VK_DOWN, first, unit_numbers::单选框2},
                    {VK_RIGHT, second, unit_numbers::单选框1},
                    {VK_UP, first, unit_numbers::单选框2},
                    {VK_LEFT, second, unit_numbers::单选框1}};
  for (const Row& row : rows) {
    events.clear();
    EXPECT_TRUE(pressOn(row.from, row.key)) << row.key;
    // The recorded focus equals row.from, so the clicked event ran before the focus moved.
    EXPECT_EQ(events, (std::vector<Event>{{row.to, EventKind::clicked, row.from}})) << row.key;
    EXPECT_EQ(GetFocus(), window.control(row.to)) << row.key;
    EXPECT_TRUE(checked(row.to)) << row.key;
    // Exactly one of the two buttons stays checked.
    EXPECT_NE(checked(unit_numbers::单选框1), checked(unit_numbers::单选框2)) << row.key;
  }
}

TEST_F(KeyHandling, TabFollowsTheOrderRankedAtTheMomentAndRaisesNothing) {
  EnableWindow(window.control(unit_numbers::编辑框_体积1), FALSE);
  std::vector<HWND> visited;
  for (int step = 0; step < 5; ++step) {
    EXPECT_TRUE(pressOn(GetFocus(), VK_TAB));
    visited.push_back(GetFocus());
  }
  // Starting on 单选框1, Tab skips the disabled 编辑框_体积1 and wraps after 编辑框_体积2; reaching 单选框2 by Tab
  // leaves 单选框1 checked.
  EXPECT_EQ(visited,
            (std::vector<HWND>{
                window.control(unit_numbers::单选框2), window.control(unit_numbers::编辑框_浓度1),
                window.control(unit_numbers::编辑框_体积2), window.control(unit_numbers::单选框1),
                window.control(unit_numbers::单选框2)}));
  EXPECT_TRUE(events.empty()) << "the focus arriving on a radio button raises nothing";
  EXPECT_TRUE(checked(unit_numbers::单选框1));
  EnableWindow(window.control(unit_numbers::编辑框_体积1), TRUE);
  // Ranking takes place at each press, so the re-enabled box counts again: 5 focus-eligible
  // controls.
  EXPECT_EQ(rankedFocusOrder().size(), 5u);
}

TEST_F(KeyHandling, KeysThatTheWindowLeavesAlone) {
  const HWND volume = window.control(unit_numbers::编辑框_体积2);
  SetFocus(volume);
  for (const WPARAM key : {WPARAM(VK_LEFT), WPARAM(VK_DOWN), WPARAM(VK_RETURN), WPARAM(VK_F1),
                           WPARAM('7'), WPARAM(VK_SPACE)}) {
    // In an edit box, arrow keys, Return, F1, digits and space are left to the control.
    EXPECT_FALSE(pressOn(volume, key)) << key;
    EXPECT_EQ(GetFocus(), volume) << key;
  }
  EnableWindow(window.built.window, FALSE);
  // A disabled window consumes nothing, not even Tab.
  EXPECT_FALSE(pressOn(window.built.window, VK_TAB)) << "a disabled window consumes nothing";
  EXPECT_TRUE(events.empty());
}

TEST_F(KeyHandling, SwitchingBackGivesTheFocusBackToItsControl) {
  const HWND volume = window.control(unit_numbers::编辑框_体积2);
  SetFocus(volume);
  platform::switchToOtherProgram();
  // Switching away leaves no focus; switching back restores the control that last held it.
  EXPECT_EQ(GetFocus(), nullptr);
  platform::switchBack();
  EXPECT_EQ(GetFocus(), volume);
}
#endif

}  // namespace
