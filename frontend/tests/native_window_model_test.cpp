/*
 * Tests NativeWindowModel on a built window whose controls are attached as native-control records.
 * The fixture's observer records each event's control and kind. Each test drives the model or
 * sends messages straight to the controls, then checks the control state and the recorded events.
 * A last test checks how messageBoxResultNumber maps pressed buttons.
 */
#include "frontend/native_window_model.h"

#include <gtest/gtest.h>

#include <vector>

#include "charset/gbk_literal.h"
#include "frontend/event_dispatcher.h"
#include "frontend/native_control.h"
#include "frontend/tests/built_window.h"

namespace {

// The built window with its records, and the events its operations raise; no handler runs.
class NativeModel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.built_ok);
    // Attaching creates the records that findNativeControl later returns, so it must come before
    // any test changes a control's native procedure.
    attachNativeControls(window.built);
    eventDispatcher().setModel(nullptr);
    eventDispatcher().setObserver([this](UnitNumber control, EventKind event, bool) {
      events.push_back({control, event});
    });
  }
  // The dispatcher is reached through a shared accessor and outlives the fixture, while the
  // observer captures this; clearing it keeps later tests from writing into a destroyed fixture.
  void TearDown() override { eventDispatcher().setObserver(nullptr); }

  // EM_GETSEL writes the selection's start and end through the two pointers; after selecting 4 of
  // "12345" this gives "0-4".
  std::string selection(UnitNumber box) {
    DWORD start = 0, end = 0;
    SendMessageA(window.control(box), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    return std::to_string(start) + "-" + std::to_string(end);
  }

  struct Event {
    UnitNumber control;
    EventKind event;
    bool operator==(const Event&) const = default;
  };
  BuiltWindow window;
  NativeWindowModel model;
  std::vector<Event> events;
};

TEST_F(NativeModel, EditBoxWriteRaisesOneChangeAlsoWhenUnchangedOrDisabled) {
  model.setText(unit_numbers::编辑框_体积2, "1000");
  model.setDisabled(unit_numbers::编辑框_体积1, true);
  model.setText(unit_numbers::编辑框_体积1, "");
  EXPECT_EQ(events, (std::vector<Event>{{unit_numbers::编辑框_体积2, EventKind::textChanged},
                                        {unit_numbers::编辑框_体积1, EventKind::textChanged}}));
  EXPECT_FALSE(IsWindowEnabled(window.control(unit_numbers::编辑框_体积1)));
  EXPECT_EQ(model.getText(unit_numbers::编辑框_体积1), "");
}

TEST_F(NativeModel, WritesIgnoreTheLengthLimitAndLabelsRaiseNothing) {
  model.setText(unit_numbers::编辑框_浓度1, "123456");
  EXPECT_EQ(model.getText(unit_numbers::编辑框_浓度1), "123456");
  events.clear();
  model.setText(unit_numbers::标签_计算结果, gbkText<"结果">);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(windowText(window.control(unit_numbers::标签_计算结果)), gbkText<"结果">);
}

TEST_F(NativeModel, SelectionRunsFromTheStoredStart) {
  model.setText(unit_numbers::编辑框_体积2, "12345");
  struct Row {
    std::size_t count;
    const char* selection;
  } const rows[] = {{4, "0-4"}, {0, "0-0"}, {std::size_t(-1), "0-5"}, {99, "0-5"}};
  for (const Row& row : rows) {
    model.setSelectionLength(unit_numbers::编辑框_体积2, row.count);
    EXPECT_EQ(selection(unit_numbers::编辑框_体积2), row.selection) << row.count;
  }
}

TEST_F(NativeModel, RadioClicksArriveThroughTheGroupBox) {
  SendMessageA(window.control(unit_numbers::单选框2), BM_CLICK, 0, 0);
  EXPECT_TRUE(model.isChecked(unit_numbers::单选框2));
  // Clicking radio 2 also clears radio 1, yet only the clicked button raises an event.
  EXPECT_FALSE(model.isChecked(unit_numbers::单选框1));
  EXPECT_EQ(events, (std::vector<Event>{{unit_numbers::单选框2, EventKind::clicked}}));
}

// A platform whose radio button reports a click while it takes the focus, as Windows may.
LRESULT CALLBACK clickingOnFocus(HWND button, UINT message, WPARAM, LPARAM) {
  if (message == WM_SETFOCUS) {
    SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
  }
  return 0;
}

TEST_F(NativeModel, AClickSentDuringAFocusChangeRaisesNothing) {
  const HWND button = window.control(unit_numbers::单选框2);
  // Swapping the native procedure makes WM_SETFOCUS send BN_CLICKED to the parent while the focus
  // change is still under way.
  findNativeControl(unit_numbers::单选框2)->nativeProcedure = clickingOnFocus;
  SendMessageA(button, WM_SETFOCUS, 0, 0);
  EXPECT_TRUE(events.empty());
  // The focus change is over: the same click now raises clicked.
  SendMessageA(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
  EXPECT_EQ(events, (std::vector<Event>{{unit_numbers::单选框2, EventKind::clicked}}));
}

// 12345 names no control: writes do nothing, and reads give empty text and unchecked.
TEST_F(NativeModel, UnknownUnitsHaveNoCounterpart) {
  model.setText(12345, "x");
  model.setDisabled(12345, true);
  EXPECT_EQ(model.getText(12345), "");
  EXPECT_FALSE(model.isChecked(12345));
  EXPECT_TRUE(events.empty());
}

TEST(MessageBoxResultNumber, MapsThePressedButton) {
  // The buttons from OK to No map to 0 to 6 in order; 0 and 42 match no button and fall back to 0.
  const int rows[][2] = {{IDOK, 0},  {IDCANCEL, 1}, {IDABORT, 2}, {IDRETRY, 3}, {IDIGNORE, 4},
                         {IDYES, 5}, {IDNO, 6},     {0, 0},       {42, 0}};
  for (const auto& row : rows) EXPECT_EQ(messageBoxResultNumber(row[0]), row[1]) << row[0];
}

}  // namespace
