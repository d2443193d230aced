// The thread's message queue: what GetMessage and PeekMessage take, and in which order.
#include <gtest/gtest.h>

#include "api_windows.h"
#include "suite_host.h"

namespace {

class MessageQueue : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND window = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 210, 110});
  HWND child = windows.create(window, WS_CHILD | WS_VISIBLE, {0, 0, 20, 20});
  HWND other = windows.create(nullptr, WS_POPUP, {0, 0, 20, 20});

  void SetUp() override { dropWaitingMessages(); }
};

// Sent messages reach the procedure at once, posted ones only when taken from the queue.
TEST_F(MessageQueue, SentMessagesAreCalledAndPostedOnesWait) {
  windows.clear();
  EXPECT_EQ(SendMessageA(window, WM_USER, 1, 0), 0);
  ASSERT_EQ(windows.received({WM_USER}).size(), 1u);
  PostMessageA(window, WM_USER, 2, 0);
  EXPECT_EQ(windows.received({WM_USER}).size(), 1u);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, window);
  EXPECT_EQ(msg.wParam, 2u);
  DispatchMessageA(&msg);
  EXPECT_EQ(windows.received({WM_USER}).size(), 2u);
}

TEST_F(MessageQueue, PostedMessagesComeInTheOrderTheyWerePosted) {
  for (WPARAM n = 0; n < 4; ++n) PostMessageA(n % 2 ? child : window, WM_USER, n, 0);
  MSG msg;
  for (WPARAM n = 0; n < 4; ++n) {
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(msg.wParam, n);
    EXPECT_EQ(msg.hwnd, n % 2 ? child : window);
  }
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
}

// A window filter takes the window and its descendants; a range filter only its messages;
// PM_NOREMOVE leaves the message in the queue.
TEST_F(MessageQueue, FiltersAndPeekingWithoutRemoving) {
  PostMessageA(other, WM_USER, 0, 0);
  PostMessageA(child, WM_USER + 5, 0, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, window, WM_USER, WM_USER + 9, PM_NOREMOVE));
  EXPECT_EQ(msg.hwnd, child);
  ASSERT_TRUE(PeekMessageA(&msg, window, WM_USER, WM_USER + 9, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, other);
}

// The quit request is taken after the posted messages, ends GetMessage with FALSE and its code,
// and is taken only once.
TEST_F(MessageQueue, QuitComesAfterThePostedMessages) {
  PostQuitMessage(3);
  PostMessageA(window, WM_USER, 1, 0);
  MSG msg;
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.message, UINT(WM_USER));
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  ValidateRect(window, nullptr);
  ValidateRect(child, nullptr);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// Posted messages first, then the quit request, then input, then paint.
TEST_F(MessageQueue, PostedBeforeQuitBeforeInputBeforePaint) {
  ShowWindow(window, SW_SHOW);
  SetFocus(window);
  handleWaitingMessages();
  InvalidateRect(child, nullptr, TRUE);
  pressKey('7');
  PostMessageA(window, WM_USER, 0, 0);
  PostQuitMessage(0);
  const UINT expected[] = {WM_USER, WM_QUIT, WM_KEYDOWN, WM_PAINT};
  for (const UINT message : expected) {
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, message);
    if (msg.message == WM_PAINT) {
      EXPECT_EQ(msg.hwnd, child);
    }
    if (msg.message != WM_QUIT && msg.message != WM_KEYDOWN) DispatchMessageA(&msg);
  }
  releaseKey('7');
  handleWaitingMessages();
}

// WM_PAINT is not removed by taking it: it comes again until the window is validated.
TEST_F(MessageQueue, PaintStaysUntilTheWindowIsValidated) {
  const HWND alone = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {300, 10, 400, 110});
  handleWaitingMessages();
  InvalidateRect(alone, nullptr, FALSE);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, alone, WM_PAINT, WM_PAINT, PM_REMOVE));
  ASSERT_TRUE(PeekMessageA(&msg, alone, WM_PAINT, WM_PAINT, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, alone);
  ValidateRect(alone, nullptr);
  EXPECT_FALSE(PeekMessageA(&msg, alone, WM_PAINT, WM_PAINT, PM_REMOVE));
}

TEST_F(MessageQueue, HiddenWindowsGetNoPaint) {
  handleWaitingMessages();
  InvalidateRect(other, nullptr, TRUE);
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, other, WM_PAINT, WM_PAINT, PM_REMOVE));
}

TEST_F(MessageQueue, DispatchCallsTheProcedureOfTheMessagesWindow) {
  windows.clear();
  PostMessageA(child, WM_USER, 5, 6);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  DispatchMessageA(&msg);
  const std::vector<Received> seen = windows.received({WM_USER});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].window, child);
  EXPECT_EQ(seen[0].wParam, 5u);
  EXPECT_EQ(seen[0].lParam, 6);
}

}  // namespace
