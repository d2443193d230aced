/*
 * Checks the platform's EDIT and BUTTON controls as children of a painted popup: which writes make
 * an edit send EN_CHANGE, how it clamps its selection and reports its text limit, which button
 * styles keep a check state, and that checking a radio button changes what it draws. Each test
 * starts from a fresh screen and a new parent that TearDown destroys. Controls are made through
 * one helper that adds WS_CHILD and WS_VISIBLE, places them at 10,10 at 100 by 24 and gives them
 * an identifier. Tests read the parent's notifications through receivedNotifications and expect
 * none right after creation.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/tests/test_windows.h"

namespace {

class Controls : public ::testing::Test {
 protected:
  void SetUp() override {
    useFreshScreen();
    parent = createPainted(nullptr, WS_POPUP, {0, 0, 300, 200}, RGB(240, 240, 240));
  }
  void TearDown() override { DestroyWindow(parent); }

  // For a child window, the HMENU argument carries the control identifier, so the id is cast into
  // it.
  HWND create(const char* className, const char* text, DWORD style, int id) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, 10, 10, 100, 24,
                           parent, reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
  }

  HWND parent = nullptr;
};

TEST_F(Controls, EditSendsEnChangeForWritesButNotForItsCreationText) {
  // The creation text "1000" must appear in the window text without producing an EN_CHANGE.
  const HWND edit = create("EDIT", "1000", ES_AUTOHSCROLL, 210);
  EXPECT_TRUE(receivedNotifications().empty());
  char text[16];
  GetWindowTextA(edit, text, sizeof(text));
  EXPECT_STREQ(text, "1000");
  SetWindowTextA(edit, "95");
  ASSERT_EQ(receivedNotifications().size(), 1u);
  EXPECT_EQ(receivedNotifications()[0].from, edit);
  EXPECT_EQ(receivedNotifications()[0].code, EN_CHANGE);
  EXPECT_EQ(GetWindowTextLengthA(edit), 2);
  SetWindowTextA(edit, "95");
  EXPECT_EQ(receivedNotifications().size(), 2u) << "an unchanged text still notifies";
}

TEST_F(Controls, EditSelectionIsClampedToTheText) {
  const HWND edit = create("EDIT", "1000", 0, 1);
  struct Row {
    int start, end, wantStart, wantEnd;
  } const rows[] = {{0, 4, 0, 4}, {0, -1, 0, 4}, {3, 1, 1, 3}, {2, 99, 2, 4}, {0, 0, 0, 0}};
  for (const Row& row : rows) {
    SendMessageA(edit, EM_SETSEL, WPARAM(row.start), LPARAM(row.end));
    DWORD start = 0, end = 0;
    const LRESULT packed = SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(int(start), row.wantStart) << row.start << "," << row.end;
    EXPECT_EQ(int(end), row.wantEnd) << row.start << "," << row.end;
    // EM_GETSEL also returns both positions packed, start in the low word and end in the high
    // word.
    EXPECT_EQ(packed, MAKELRESULT(row.wantStart, row.wantEnd));
  }
  SetWindowTextA(edit, "12");
  DWORD start = 9, end = 9;
  SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  EXPECT_EQ(end, 0u) << "writing the text puts the caret at the start";
}

TEST_F(Controls, EditLimitZeroMeansThePlatformMaximum) {
  const HWND edit = create("EDIT", "", 0, 1);
  // An edit starts at a limit of 30000; EM_LIMITTEXT with 0 is expected to set 0x7FFFFFFE instead
  // of zero.
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 30000);
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 4);
  SendMessageA(edit, EM_LIMITTEXT, 0, 0);
  EXPECT_EQ(SendMessageA(edit, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE);
}

TEST_F(Controls, ButtonKeepsTheCheckStateOfCheckableKindsOnly) {
  const HWND radio = create("BUTTON", "a", BS_AUTORADIOBUTTON, 1);
  const HWND group = create("BUTTON", "g", BS_GROUPBOX, 2);
  EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
  // A radio button has no third state, so BST_INDETERMINATE reads back as unchecked; a group box
  // keeps no check at all.
  SendMessageA(radio, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(SendMessageA(radio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  SendMessageA(group, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessageA(group, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(receivedNotifications().empty()) << "BM_SETCHECK does not notify";
}

TEST_F(Controls, CheckedRadioButtonShowsItsDot) {
  const HWND radio = create("BUTTON", "", BS_AUTORADIOBUTTON, 1);
  // The parent was created without WS_VISIBLE, so it is shown first so that painting takes place.
  ShowWindow(parent, SW_SHOWNA);
  // UpdateWindow first, so any pending paint has drawn before the pixel at 6,12 is read. The test
  // expects white there while unchecked and another colour once checked.
  auto centre = [&] {
    UpdateWindow(parent);
    const HDC dc = GetDC(radio);
    const COLORREF color = GetPixel(dc, 6, 12);
    ReleaseDC(radio, dc);
    return color;
  };
  EXPECT_EQ(centre(), RGB(255, 255, 255));
  SendMessageA(radio, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_NE(centre(), RGB(255, 255, 255));
}

}  // namespace
