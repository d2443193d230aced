// Keyboard messages: TranslateMessage and what the default procedure does with system keys.
#include <gtest/gtest.h>

#include "api_windows.h"
#include "suite_host.h"

namespace {

class Keyboard : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND window = windows.create(nullptr, WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE,
                               {100, 100, 400, 300}, "keys");
  HWND child = windows.create(window, WS_CHILD | WS_VISIBLE, {10, 10, 100, 40});

  void SetUp() override {
    SetFocus(child);
    handleWaitingMessages();
    windows.clear();
  }
};

struct KeyCase {
  BYTE key;
  int character;  // -1 when the key makes none.
};

class Translation : public Keyboard, public ::testing::WithParamInterface<KeyCase> {};

// TranslateMessage posts the key's character on the US layout, without Shift; it returns
// nonzero for every key press, whether it makes a character or not.
TEST_P(Translation, PostsTheCharacterOfTheKey) {
  const KeyCase& row = GetParam();
  const MSG press{child, WM_KEYDOWN, row.key, 1, 0, {}};
  EXPECT_NE(TranslateMessage(&press), FALSE);
  MSG msg;
  const bool posted = PeekMessageA(&msg, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE) != FALSE;
  EXPECT_EQ(posted, row.character >= 0);
  if (posted) {
    EXPECT_EQ(int(msg.wParam), row.character);
    EXPECT_EQ(msg.hwnd, child);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Translation,
    ::testing::Values(KeyCase{'A', 'a'}, KeyCase{'Z', 'z'}, KeyCase{'0', '0'}, KeyCase{'9', '9'},
                      KeyCase{VK_SPACE, ' '}, KeyCase{VK_RETURN, '\r'}, KeyCase{VK_BACK, '\b'},
                      KeyCase{VK_ESCAPE, 0x1B}, KeyCase{VK_TAB, '\t'},
                      KeyCase{VK_OEM_MINUS, '-'}, KeyCase{VK_OEM_PERIOD, '.'},
                      KeyCase{VK_SUBTRACT, '-'}, KeyCase{VK_LEFT, -1}, KeyCase{VK_F1, -1},
                      KeyCase{VK_SHIFT, -1}, KeyCase{VK_DELETE, -1}));

// A released key is "translated" too, into nothing; other messages are not translated.
TEST_F(Keyboard, KeyUpsAreTranslatedIntoNothingAndOtherMessagesNot) {
  const MSG release{child, WM_KEYUP, 'A', LPARAM(0xC0000001u), 0, {}};
  EXPECT_NE(TranslateMessage(&release), FALSE);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_CHAR, WM_CHAR, PM_REMOVE));
  const MSG user{child, WM_USER, 'A', 1, 0, {}};
  EXPECT_FALSE(TranslateMessage(&user));
  const MSG character{child, WM_CHAR, 'a', 1, 0, {}};
  // Wine says it translated a WM_CHAR.
  if (!runningOnWine()) {
    EXPECT_FALSE(TranslateMessage(&character));
  }
}

// Keys typed by the user go to the focus of the moment they are taken; with Shift held, as the
// key state of the thread says, the letter is a capital.
TEST_F(Keyboard, TypedKeysReachTheFocusWithTheirShiftState) {
  pressKey(VK_SHIFT);
  pressKey('Q');
  releaseKey('Q');
  releaseKey(VK_SHIFT);
  handleWaitingMessages();
  const std::vector<Received> chars = windows.received({WM_CHAR});
  ASSERT_EQ(chars.size(), 1u);
  EXPECT_EQ(chars[0].window, child);
  EXPECT_EQ(chars[0].wParam, WPARAM('Q'));
  EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "released";
}

// Alt+F4 reaching any window of a top-level window closes that top-level window.
TEST_F(Keyboard, AltF4ClosesTheTopLevelWindow) {
  const LPARAM altDown = LPARAM(1 | (DWORD(KF_ALTDOWN) << 16));
  SendMessageA(child, WM_SYSKEYDOWN, VK_F4, altDown);
  handleWaitingMessages();
  const std::vector<Received> closes = windows.received({WM_CLOSE});
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].window, window);
  EXPECT_FALSE(IsWindow(window));
}

}  // namespace
