// Mouse and keyboard input as the host reports it, through the queue to the controls.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "charset/gbk_literal.h"
#include "platform/hosts/input.h"
#include "platform/tests/control_texts.h"
#include "platform/tests/key_presses.h"
#include "platform/tests/test_windows.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/nonclient_frame.h"

namespace {

// Screen coordinates, which the host's mouse calls take; the halving rounds toward zero.
POINT centreOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Queues a press and a release at one screen point, then pumps so both are delivered before the
// caller checks anything.
void click(POINT point) {
  platform::pressMouseButton(point);
  platform::releaseMouseButton(point);
  pumpMessages();
}

// The check state of the button behind each BN_CLICKED, as the parent sees it on arrival.
std::vector<LRESULT>& checksAtClick() {
  // A function-local static, because a window procedure has no test object to write into; the test
  // that reads it clears it first.
  static std::vector<LRESULT> seen;
  return seen;
}

// Reads the sender's check state at the moment the parent receives BN_CLICKED, then hands every
// message on to recordingWindowProc so receivedNotifications still fills.
LRESULT CALLBACK checkRecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
    checksAtClick().push_back(SendMessageA(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0));
  }
  return recordingWindowProc(window, message, wParam, lParam);
}

// Each test gets a fresh screen and one shown captioned top-level window, 400 by 300, to hold its
// children; TearDown destroys it only if the test has not already closed it, as the close test
// does.
class Input : public ::testing::Test {
 protected:
  void SetUp() override {
    useFreshScreen();
    pumpMessages();
    top = createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {100, 100, 500, 400}, RGB(240, 240, 240));
    ShowWindow(top, SW_SHOW);
  }
  void TearDown() override {
    if (IsWindow(top)) DestroyWindow(top);
    pumpMessages();
  }

  // place is in top's client coordinates and becomes a position plus width and height; id becomes
  // the control ID that WM_COMMAND carries to top.
  HWND child(const char* className, const char* text, DWORD style, RECT place, int id) {
    return CreateWindowExA(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, top,
                           reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
  }

  HWND top = nullptr;
};

TEST_F(Input, ClickOnAnAutoRadioButtonChecksItBeforeItNotifies) {
  const HWND first = child("BUTTON", "a", BS_AUTORADIOBUTTON, {10, 10, 110, 30}, 1);
  const HWND second = child("BUTTON", "b", BS_AUTORADIOBUTTON, {10, 40, 110, 60}, 2);
  // Starting with first checked makes the automatic unchecking of its sibling visible.
  SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
  // Subclassing top after the buttons exist and clearing both records means only the click below
  // is seen; the check recorded must already be second's new state.
  SetWindowLongPtrA(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(checkRecordingProc));
  checksAtClick().clear();
  receivedNotifications().clear();
  click(centreOf(second));
  EXPECT_EQ(checksAtClick(), std::vector<LRESULT>{BST_CHECKED});
  EXPECT_EQ(SendMessageA(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(second, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(GetFocus(), second) << "a clicked button takes the focus";
  click(centreOf(second));
  // Clicking the button that is already checked leaves it checked but still sends BN_CLICKED, so
  // the count reaches two.
  ASSERT_EQ(receivedNotifications().size(), 2u) << "the checked button notifies again";
  EXPECT_EQ(receivedNotifications()[1].from, second);
  EXPECT_EQ(receivedNotifications()[1].code, BN_CLICKED);
  // Space on the focused button clicks it as well.
  SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
  SendMessageA(second, BM_SETCHECK, BST_UNCHECKED, 0);
  // second still has the focus from the clicks, so the Space goes to it.
  pressKeysThenDeliver({VK_SPACE});
  EXPECT_EQ(SendMessageA(second, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(receivedNotifications().size(), 3u);
}

// The keyboard gives the focus to an unchecked automatic radio button: it tells its parent of a
// click and leaves its check mark alone. A checked one, or a mouse press, tells nothing.
TEST_F(Input, AnUncheckedAutoRadioButtonGettingTheFocusNotifiesAClick) {
  const HWND first = child("BUTTON", "a", BS_AUTORADIOBUTTON, {10, 10, 110, 30}, 1);
  const HWND second = child("BUTTON", "b", BS_AUTORADIOBUTTON, {10, 40, 110, 60}, 2);
  SendMessageA(first, BM_SETCHECK, BST_CHECKED, 0);
  receivedNotifications().clear();
  SetFocus(second);
  ASSERT_EQ(receivedNotifications().size(), 1u);
  EXPECT_EQ(receivedNotifications()[0].from, second);
  EXPECT_EQ(receivedNotifications()[0].code, BN_CLICKED);
  EXPECT_EQ(SendMessageA(second, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessageA(first, BM_GETCHECK, 0, 0), BST_CHECKED);
  SetFocus(first);
  EXPECT_EQ(receivedNotifications().size(), 1u) << "the checked button tells nothing";
  // The click also gives second the focus, but being by mouse it adds only the notification from
  // the release, so the total is two, not three.
  click(centreOf(second));
  EXPECT_EQ(receivedNotifications().size(), 2u) << "a mouse click notifies once, on release";
}

TEST_F(Input, ClicksOnADisabledControlReachNobody) {
  const HWND button = child("BUTTON", "a", BS_AUTORADIOBUTTON, {10, 10, 110, 30}, 1);
  // A disabled window gets no mouse input, so the automatic button neither checks itself nor
  // notifies.
  EnableWindow(button, FALSE);
  receivedNotifications().clear();
  click(centreOf(button));
  EXPECT_EQ(SendMessageA(button, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_TRUE(receivedNotifications().empty());
}

TEST_F(Input, CloseBoxAndAltF4CloseTheWindow) {
  RECT box;
  // closeBoxOnScreen fills box in screen coordinates; the test stops if the frame reports no close
  // box.
  ASSERT_TRUE(platform::closeBoxOnScreen(top, box));
  click({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  EXPECT_FALSE(IsWindow(top)) << "the default WM_CLOSE destroys the window";
  // A new top replaces the destroyed one so that child and TearDown have a window to use.
  top = createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {100, 100, 500, 400}, 0);
  ShowWindow(top, SW_SHOW);
  const HWND edit = child("EDIT", "", 0, {10, 10, 110, 30}, 1);
  // With the focus on a child edit, Alt+F4 must still close the top-level window above it.
  SetFocus(edit);
  pressKeysThenDeliver({VK_F4});
  EXPECT_TRUE(IsWindow(top)) << "F4 alone does nothing";
  pressKeysThenDeliver({VK_MENU, VK_F4});
  EXPECT_FALSE(IsWindow(top));
}

TEST_F(Input, FocusMovesWithKillFocusBeforeSetFocus) {
  const HWND a = child("EDIT", "", 0, {10, 10, 110, 30}, 1);
  const HWND b = child("EDIT", "", 0, {10, 40, 110, 60}, 2);
  SetFocus(a);
  receivedNotifications().clear();
  SetFocus(b);
  ASSERT_EQ(receivedNotifications().size(), 2u);
  EXPECT_EQ(receivedNotifications()[0].code, EN_KILLFOCUS);
  EXPECT_EQ(receivedNotifications()[0].from, a);
  EXPECT_EQ(receivedNotifications()[1].code, EN_SETFOCUS);
  // Moving the focus between children keeps top as the active window.
  EXPECT_EQ(GetActiveWindow(), top);
}

TEST_F(Input, TypingEditsTheFocusedEditBox) {
  struct Row {
    const char* start;
    int selectionStart, selectionEnd;
    std::vector<BYTE> keys;
    const char* text;
    const char* selection;
  } const rows[] = {
      {"1000", 0, 4, {'5'}, "5", "1-1"},
      {"95", 2, 2, {VK_BACK}, "9", "1-1"},
      {"abc", 0, 0, {VK_SHIFT, 'X'}, "Xabc", "1-1"},
      {"abc", 0, 3, {VK_BACK}, "", "0-0"},
      {"1234", 4, 4, {'5'}, "1234", "4-4"},  // The limit of 4 refuses a fifth character.
  };
  const HWND edit = child("EDIT", "", 0, {10, 10, 110, 30}, 7);
  // The limit counts bytes in this edit, so a double-byte GBK character takes two of the four.
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  SetFocus(edit);
  // Each row resets text and selection but keeps the focus; for example "95" with the caret at 2
  // loses the 5 to Backspace and leaves the caret at 1, hence "1-1".
  for (const Row& row : rows) {
    SetWindowTextA(edit, row.start);
    SendMessageA(edit, EM_SETSEL, row.selectionStart, row.selectionEnd);
    pressKeysThenDeliver(row.keys);
    EXPECT_EQ(textOf(edit), row.text) << row.start;
    EXPECT_EQ(selectionOf(edit), row.selection) << row.start;
  }
}

TEST_F(Input, PasteIsCutToTheLimitWithoutSplittingACharacter) {
  const HWND edit = child("EDIT", "", 0, {10, 10, 110, 30}, 7);
  SendMessageA(edit, EM_LIMITTEXT, 4, 0);
  SetFocus(edit);
  // The text is 1, 九, 五, CR LF, 2: 1+2+2+2+1 = 8 bytes; with a limit of 4, "1九" uses 3 and 五 would
  // need 2 more, so the paste stops at 3 bytes.
  platform::setClipboardText(gbkText<"1九五\r\n2">);
  receivedNotifications().clear();
  pressKeysThenDeliver({VK_CONTROL, 'V'});
  EXPECT_EQ(textOf(edit), gbkText<"1九">) << gbkText<"the half of 五 that would fit is left out">;
  ASSERT_EQ(receivedNotifications().size(), 2u);
  EXPECT_EQ(receivedNotifications()[0].code, EN_MAXTEXT) << "the parent hears of the cut";
  EXPECT_EQ(receivedNotifications()[1].code, EN_CHANGE);
  pressKeysThenDeliver({VK_BACK});
  EXPECT_EQ(textOf(edit), "1") << "Backspace takes a double-byte character whole";
  // A lead byte and then a trail byte, sent as two WM_CHAR messages, make one double-byte
  // character; the text is then 3 bytes, within the limit.
  SendMessageA(edit, WM_CHAR, 0xBE, 0);
  SendMessageA(edit, WM_CHAR, 0xC5, 0);
  EXPECT_EQ(textOf(edit), "1\xBE\xC5") << "a double-byte character typed in two parts";
}

TEST_F(Input, ClickInAnEditBoxPlacesTheCaret) {
  const HWND edit = child("EDIT", "1000", 0, {10, 10, 210, 30}, 7);
  SendMessageA(edit, EM_SETSEL, 0, 4);
  RECT rect;
  GetWindowRect(edit, &rect);
  // 3 pixels in from the left edge falls before the first character, so the caret goes to 0 and
  // the whole-text selection is dropped; 5 in from the right of the 200-wide box is past the last
  // of the four characters.
  click({rect.left + 3, (rect.top + rect.bottom) / 2});
  EXPECT_EQ(GetFocus(), edit);
  EXPECT_EQ(selectionOf(edit), "0-0");
  click({rect.right - 5, (rect.top + rect.bottom) / 2});
  EXPECT_EQ(selectionOf(edit), "4-4");
}

// Keys that arrive together are each delivered to the window that has the focus when the key is
// taken from the queue: a Tab that moves the focus takes the digits typed after it along.
TEST_F(Input, KeysTypedAheadFollowTheFocusTheyFindWhenTaken) {
  const HWND first = child("EDIT", "95", 0, {10, 10, 110, 30}, 1);
  const HWND second = child("EDIT", "", 0, {10, 40, 110, 60}, 2);
  SetFocus(first);
  // All six key events are queued before any is taken, so the focus change made for Tab happens
  // while 1 and 5 still wait.
  for (const BYTE key : {BYTE(VK_TAB), BYTE('1'), BYTE('5')}) {
    platform::pressKey(key);
    platform::releaseKey(key);
  }
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // The Tab is handled and not dispatched, so first never receives it.
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB) {
      SetFocus(second);  // What a dialog's loop does with Tab.
      continue;
    }
    // The WM_KEYDOWN for 1 is taken after the focus moved, so it and the WM_CHAR that
    // TranslateMessage posts for it go to second; the loop runs until those posted characters are
    // drained too.
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  EXPECT_EQ(textOf(first), "95");
  EXPECT_EQ(textOf(second), "15");
}

// The characters a window receives; on "1" it opens a modal box, as the strength check does.
std::string& charactersSeen() {
  // Statics, because the window procedure has no link to the test; the test clears both before
  // typing.
  static std::string seen;
  return seen;
}

int& boxesOpened() {
  static int opened = 0;
  return opened;
}

// Handles WM_CHAR itself and returns 0, so recordingWindowProc never sees characters; MessageBoxA
// runs its own message loop, which takes the queued keys before control comes back here.
LRESULT CALLBACK boxOpeningProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CHAR) {
    charactersSeen() += char(wParam);
    if (wParam == '1') {
      ++boxesOpened();
      // The box's owner is top, which stays disabled while the box is open; the box's loop takes
      // the queued 5 and Return, and Return closes it.
      MessageBoxA(GetParent(window), "too strong", "error", MB_OK | MB_ICONERROR);
    }
    return 0;
  }
  return recordingWindowProc(window, message, wParam, lParam);
}

// Keys typed after the one that opens a modal box go to the box, which the first Return closes.
TEST_F(Input, KeysAfterOneThatOpensAModalBoxGoToTheBox) {
  // A plain painted child takes the focus so that WM_CHAR reaches boxOpeningProc once it is
  // subclassed.
  const HWND opener = createPainted(top, WS_CHILD | WS_VISIBLE, {10, 10, 110, 30}, 0);
  SetWindowLongPtrA(opener, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxOpeningProc));
  SetFocus(opener);
  charactersSeen().clear();
  boxesOpened() = 0;
  for (const BYTE key : {BYTE('1'), BYTE('5'), BYTE(VK_RETURN)}) {
    platform::pressKey(key);
    platform::releaseKey(key);
  }
  // One pump is enough: 1 reaches opener and opens the box, whose loop consumes the rest, so when
  // it returns the queue is empty.
  pumpMessages();
  EXPECT_EQ(boxesOpened(), 1);
  EXPECT_EQ(charactersSeen(), "1") << "5 and Return went to the box";
  EXPECT_TRUE(IsWindowEnabled(top)) << "the box is closed";
}

// A click is delivered to the window under the pointer, or the capture, of the moment it is
// taken: a window disabled meanwhile (the owner of a modal box) gets nothing.
TEST_F(Input, ClicksFollowTheWindowsOfTheMomentTheyAreTaken) {
  const HWND button = child("BUTTON", "a", BS_PUSHBUTTON, {10, 10, 110, 30}, 1);
  const HWND other = child("BUTTON", "b", BS_PUSHBUTTON, {10, 40, 110, 60}, 2);
  struct Row {
    const char* change;
    std::function<void()> meanwhile;
    std::vector<HWND> notified;
  } const rows[] = {
      {"nothing", [] {}, {button}},
      {"owner disabled", [this] { EnableWindow(top, FALSE); }, {}},
      {"control disabled", [&] { EnableWindow(button, FALSE); }, {}},
      {"capture taken", [&] { SetCapture(other); }, {}},
  };
  for (const Row& row : rows) {
    receivedNotifications().clear();
    // Press and release are only queued here; meanwhile runs before pumpMessages, so its change is
    // in place when the click is taken.
    platform::pressMouseButton(centreOf(button));
    platform::releaseMouseButton(centreOf(button));
    row.meanwhile();
    pumpMessages();
    std::vector<HWND> notified;
    for (const Notification& notification : receivedNotifications()) {
      if (notification.code == BN_CLICKED) notified.push_back(notification.from);
    }
    EXPECT_EQ(notified, row.notified) << row.change;
    // Every row's change is undone so the next row starts with both windows enabled and no
    // capture.
    EnableWindow(top, TRUE);
    EnableWindow(button, TRUE);
    ReleaseCapture();
  }
}

// Each row presses its keys and reads the WM_CHAR that TranslateMessage makes; Ctrl+V gives 0x16
// because V is the 22nd letter, while Ctrl+1 gives no character at all.
TEST_F(Input, TranslateMessageMakesCharactersWithTheHeldModifiers) {
  struct Row {
    std::vector<BYTE> keys;
    UINT character;
  } const rows[] = {
      {{'A'}, 'a'},
      {{VK_SHIFT, 'A'}, 'A'},
      {{VK_CONTROL, 'V'}, 0x16},
      {{VK_NUMPAD0 + 7}, '7'},
      {{VK_BACK}, 8},
      {{VK_ESCAPE}, 0x1B},
      {{VK_SHIFT, '1'}, '!'},
      {{VK_OEM_MINUS}, '-'},
      {{VK_DECIMAL}, '.'},
      {{VK_SHIFT, VK_OEM_PLUS}, '+'},
      {{VK_CONTROL, '1'}, 0},
  };
  for (const Row& row : rows) {
    // The keys stay held while the queue is read, so TranslateMessage sees the modifiers down.
    for (BYTE key : row.keys) platform::pressKey(key);
    MSG msg;
    // Stays 0 when no WM_CHAR comes, which is what the Ctrl+1 row expects; otherwise the last one
    // seen counts.
    UINT character = 0;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_CHAR) character = UINT(msg.wParam);
      // Paint stays in the queue until it is done.
      if (msg.message == WM_PAINT) DispatchMessageA(&msg);
      // A WM_CHAR made here is posted, and a later pass of this same loop takes it.
      TranslateMessage(&msg);
    }
    // Released last pressed first, and the pump then takes the key-up messages so the next row
    // starts with an empty queue.
    for (auto key = row.keys.rbegin(); key != row.keys.rend(); ++key) platform::releaseKey(*key);
    pumpMessages();
    // The last key names the row in a failure, for example 86 for Ctrl+V.
    EXPECT_EQ(character, row.character) << int(row.keys.back());
  }
}

}  // namespace
