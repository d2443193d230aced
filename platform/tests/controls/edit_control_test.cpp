// The EDIT control as the user drives it with keys: caret keys with Shift, the clipboard keys,
// undo, and horizontal scrolling that keeps the caret in view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/hosts/input.h"
#include "platform/tests/control_texts.h"
#include "platform/tests/key_presses.h"
#include "platform/tests/test_windows.h"
#include "platform/windows/clipboard.h"

namespace {

// The client x of a character's left edge.
int xOf(HWND edit, int index) {
  return short(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, WPARAM(index), 0)));
}

class EditControl : public ::testing::Test {
 protected:
  void SetUp() override {
    useFreshScreen();
    top = createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {100, 100, 500, 400}, RGB(240, 240, 240));
    ShowWindow(top, SW_SHOW);
    edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "1000",
                           WS_CHILD | WS_VISIBLE | ES_CENTER | ES_AUTOHSCROLL, 10, 10, 58, 20, top,
                           reinterpret_cast<HMENU>(INT_PTR(7)), nullptr, nullptr);
    SetFocus(edit);
    pumpMessages();
    receivedNotifications().clear();
  }
  void TearDown() override {
    DestroyWindow(top);
    pumpMessages();
  }
  int changes() const {
    int count = 0;
    for (const Notification& notification : receivedNotifications()) {
      count += notification.code == EN_CHANGE;
    }
    return count;
  }

  HWND top = nullptr;
  HWND edit = nullptr;
};

TEST_F(EditControl, CaretKeysMoveAndShiftSelects) {
  struct Row {
    std::vector<BYTE> keys;
    const char* selection;
  } const rows[] = {
      {{VK_END}, "4-4"},           {{VK_LEFT}, "3-3"},           {{VK_SHIFT, VK_HOME}, "0-3"},
      {{VK_RIGHT}, "3-3"},         {{VK_SHIFT, VK_LEFT}, "2-3"}, {{VK_HOME}, "0-0"},
      {{VK_SHIFT, VK_END}, "0-4"},
  };
  for (const Row& row : rows) {
    pressKeysOneByOne(row.keys);
    EXPECT_EQ(selectionOf(edit), row.selection) << int(row.keys.back());
  }
  EXPECT_EQ(changes(), 0) << "moving the caret changes nothing";
}

TEST_F(EditControl, ClipboardKeysAndUndo) {
  SendMessageA(edit, EM_SETSEL, 1, 3);
  pressKeysOneByOne({VK_CONTROL, 'C'});
  EXPECT_EQ(platform::clipboardText(), "00");
  pressKeysOneByOne({VK_CONTROL, 'X'});
  EXPECT_EQ(textOf(edit), "10");
  pressKeysOneByOne({VK_END});
  pressKeysOneByOne({VK_CONTROL, 'V'});
  EXPECT_EQ(textOf(edit), "1000");
  pressKeysOneByOne({VK_CONTROL, 'Z'});
  EXPECT_EQ(textOf(edit), "10") << "undo takes the paste back";
  pressKeysOneByOne({VK_HOME});
  pressKeysOneByOne({VK_DELETE});
  EXPECT_EQ(textOf(edit), "0");
  EXPECT_EQ(changes(), 4) << "cut, paste, undo and Delete each change the text once";
}

// While the text fits it stays centred; a longer text scrolls so that the caret stays inside the
// box, and Home brings its start back.
TEST_F(EditControl, LongTextsScrollToKeepTheCaretInView) {
  RECT client;
  GetClientRect(edit, &client);
  EXPECT_GT(xOf(edit, 0), 5) << "short text is centred";
  pressKeysOneByOne({VK_END});
  for (int typed = 0; typed < 30; ++typed) SendMessageA(edit, WM_CHAR, '7', 0);
  const int length = GetWindowTextLengthA(edit);
  ASSERT_EQ(length, 34);
  EXPECT_LT(xOf(edit, 0), 0) << "the start is scrolled out";
  const int lastLeft = xOf(edit, length - 1);
  EXPECT_GT(lastLeft, client.right / 2);
  EXPECT_LT(lastLeft, client.right);
  pressKeysOneByOne({VK_HOME});
  EXPECT_EQ(xOf(edit, 0), 1) << "the start comes back at the left margin";
  SendMessageA(edit, EM_SETSEL, 0, length);
  SendMessageA(edit, EM_SCROLLCARET, 0, 0);
  EXPECT_LT(xOf(edit, length - 1), client.right);
  EXPECT_LT(xOf(edit, 0), 0);
  SetWindowTextA(edit, "12");
  EXPECT_GT(xOf(edit, 0), 5) << "a short text is centred again";
}

// Without a limit of the program's the user can put no more than 30,000 characters into the box,
// typed or pasted (a paste is cut, and the parent hears EN_MAXTEXT), while a text set by the
// program is taken whole, however long. A limit of 0 is the largest there is.
TEST_F(EditControl, AtTheLimitTypingAndPastingStopButSettingTheTextDoesNot) {
  constexpr int kNoLimitSent = -1;
  struct Row {
    int limit;
    std::size_t length;  // Of the text set first, of sevens.
    bool selectAll;
    std::vector<BYTE> keys;
    std::size_t lengthAfter;
    bool maxText;
  } const rows[] = {
      {kNoLimitSent, 29'999, false, {'7'}, 30'000, false},
      {kNoLimitSent, 30'000, false, {'7'}, 30'000, true},
      {kNoLimitSent, 29'998, false, {VK_CONTROL, 'V'}, 30'000, true},
      {kNoLimitSent, 40'000, false, {'7'}, 40'000, true},
      {kNoLimitSent, 40'000, true, {'7'}, 1, false},
      {0, 40'000, false, {'7'}, 40'001, false},
      {0, 40'000, false, {VK_CONTROL, 'V'}, 40'003, false},
  };
  platform::setClipboardText("789");
  for (const Row& row : rows) {
    if (row.limit != kNoLimitSent) SendMessageA(edit, EM_LIMITTEXT, WPARAM(row.limit), 0);
    SetWindowTextA(edit, std::string(row.length, '7').c_str());
    ASSERT_EQ(std::size_t(GetWindowTextLengthA(edit)), row.length) << "a set text is not cut";
    const LPARAM end = LPARAM(row.length);
    SendMessageA(edit, EM_SETSEL, row.selectAll ? 0 : WPARAM(end), end);
    receivedNotifications().clear();
    pressKeysOneByOne(row.keys);
    EXPECT_EQ(std::size_t(GetWindowTextLengthA(edit)), row.lengthAfter) << row.length;
    bool maxText = false;
    for (const Notification& notification : receivedNotifications()) {
      maxText = maxText || notification.code == EN_MAXTEXT;
    }
    EXPECT_EQ(maxText, row.maxText) << row.length << " limit " << row.limit;
  }
}

}  // namespace
