// The system's EDIT control, single-line, as the front end uses it.
#include <gtest/gtest.h>

#include "api_windows.h"
#include "suite_host.h"

namespace {

class EditControl : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND parent = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 310, 110});
  HWND edit = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "1000",
                              WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 10, 10, 150, 24, parent,
                              reinterpret_cast<HMENU>(INT_PTR(210)), GetModuleHandleA(nullptr),
                              nullptr);

  void SetUp() override {
    handleWaitingMessages();
    windows.clear();
  }
  // The notification codes the parent received from the edit box, in order.
  std::vector<WORD> notifications(std::vector<WORD> codes) {
    std::vector<WORD> seen;
    for (const Received& entry : windows.received({WM_COMMAND})) {
      const WORD code = HIWORD(entry.wParam);
      if (reinterpret_cast<HWND>(entry.lParam) != edit || LOWORD(entry.wParam) != 210) continue;
      for (const WORD wanted : codes) {
        if (code == wanted) seen.push_back(code);
      }
    }
    return seen;
  }
  void type(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
      SendMessageA(edit, WM_CHAR, WPARAM(static_cast<unsigned char>(*c)), 1);
    }
  }
  std::pair<int, int> selection() {
    DWORD start = 0, end = 0;
    SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    return {int(start), int(end)};
  }
};

// The creation text notifies nobody; every write does, once, even when the text stays the same.
TEST_F(EditControl, WritingTheTextNotifiesOnceEvenWhenUnchanged) {
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(textOf(edit), "1000");
  SetWindowTextA(edit, "95");
  SetWindowTextA(edit, "95");
  EXPECT_EQ(notifications({EN_CHANGE}), (std::vector<WORD>{EN_CHANGE, EN_CHANGE}));
  EXPECT_EQ(textOf(edit), "95");
}

struct SelectionCase {
  int start, end;
  int wantStart, wantEnd;
};

class Selection : public EditControl, public ::testing::WithParamInterface<SelectionCase> {};

// EM_SETSEL orders its ends and cuts them to the text; -1 as the end means the end of the text,
// -1 as the start takes the selection away, leaving the caret.
TEST_P(Selection, SetSelIsOrderedAndCutToTheText) {
  const SelectionCase& row = GetParam();
  SendMessageA(edit, EM_SETSEL, 1, 2);
  SendMessageA(edit, EM_SETSEL, WPARAM(row.start), LPARAM(row.end));
  EXPECT_EQ(selection(), std::make_pair(row.wantStart, row.wantEnd));
  DWORD start = 0, end = 0;
  const LRESULT packed = SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  EXPECT_EQ(packed, LRESULT(MAKELRESULT(row.wantStart, row.wantEnd)));
}

INSTANTIATE_TEST_SUITE_P(Ranges, Selection,
                         ::testing::Values(SelectionCase{0, 4, 0, 4}, SelectionCase{0, -1, 0, 4},
                                           SelectionCase{3, 1, 1, 3}, SelectionCase{2, 99, 2, 4},
                                           SelectionCase{0, 0, 0, 0},
                                           SelectionCase{-1, 0, 2, 2}));

struct TypingCase {
  const char* name;
  int selStart, selEnd;
  const char* typed;
  const char* result;
  int caret;
};

class Typing : public EditControl, public ::testing::WithParamInterface<TypingCase> {};

// A typed character replaces the selection, or goes in at the caret; Backspace takes the
// selection, or the character before the caret. Each change notifies the parent.
TEST_P(Typing, CharactersReplaceTheSelection) {
  const TypingCase& row = GetParam();
  SendMessageA(edit, EM_SETSEL, WPARAM(row.selStart), LPARAM(row.selEnd));
  windows.clear();
  type(row.typed);
  EXPECT_EQ(textOf(edit), row.result);
  EXPECT_EQ(selection(), std::make_pair(row.caret, row.caret));
  EXPECT_EQ(notifications({EN_CHANGE}).size(), std::string(row.typed).size());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Typing,
    ::testing::Values(TypingCase{"replaceAll", 0, -1, "5", "5", 1},
                      TypingCase{"insertAtEnd", 4, 4, "50", "100050", 6},
                      TypingCase{"insertInside", 1, 1, ".", "1.000", 2},
                      TypingCase{"backspaceSelection", 1, 3, "\b", "10", 1},
                      TypingCase{"backspaceAtCaret", 2, 2, "\b", "100", 1}),
    [](const ::testing::TestParamInfo<TypingCase>& testCase) { return testCase.param.name; });

TEST_F(EditControl, BackspaceAtTheStartChangesNothing) {
  SendMessageA(edit, EM_SETSEL, 0, 0);
  type("\b");
  EXPECT_EQ(textOf(edit), "1000");
  EXPECT_TRUE(notifications({EN_CHANGE}).empty());
}

// A double-byte character arrives as its two bytes and is one character of two bytes.
TEST_F(EditControl, ADoubleByteCharacterIsTypedAsItsTwoBytes) {
  // Wine converts each byte of a double-byte character on its own.
  if (runningOnWine()) GTEST_SKIP() << "Wine takes the two bytes apart";
  SetWindowTextA(edit, "");
  type("\xC5\xE4" "7");
  EXPECT_EQ(textOf(edit), "\xC5\xE4" "7");
  EXPECT_EQ(GetWindowTextLengthA(edit), 3);
}

TEST_F(EditControl, UndoTakesBackTheLastEditAndAWriteForgetsIt) {
  SendMessageA(edit, EM_SETSEL, 0, -1);
  type("5");
  EXPECT_TRUE(SendMessageA(edit, EM_CANUNDO, 0, 0));
  EXPECT_TRUE(SendMessageA(edit, EM_UNDO, 0, 0));
  EXPECT_EQ(textOf(edit), "1000");
  SetWindowTextA(edit, "3");
  EXPECT_FALSE(SendMessageA(edit, EM_CANUNDO, 0, 0));
}

TEST_F(EditControl, ReplaceSelInsertsAtTheCaret) {
  SendMessageA(edit, EM_SETSEL, 1, 3);
  SendMessageA(edit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("xyz"));
  EXPECT_EQ(textOf(edit), "1xyz0");
  EXPECT_EQ(selection(), std::make_pair(4, 4));
  EXPECT_EQ(notifications({EN_CHANGE}).size(), 1u);
}

TEST_F(EditControl, FocusChangesAreNotified) {
  SetFocus(edit);
  SetFocus(parent);
  EXPECT_EQ(notifications({EN_SETFOCUS, EN_KILLFOCUS}),
            (std::vector<WORD>{EN_SETFOCUS, EN_KILLFOCUS}));
}

}  // namespace
