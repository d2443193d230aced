/*
 * Checks the posted-message queue: the order of posts, WM_QUIT coming last, filters by window and
 * by message range, dispatch, and how GetMessageA involves the host when the queue is empty. Each
 * test starts on a fresh screen with the queue drained, a popup, and one child of it.
 */
#include <gtest/gtest.h>

#include "platform/tests/callback_host.h"
#include "platform/tests/test_windows.h"

namespace {

class MessageQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    useFreshScreen();
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    window = createPainted(nullptr, WS_POPUP, {0, 0, 100, 100}, RGB(1, 2, 3));
    child = createPainted(window, WS_CHILD, {0, 0, 10, 10}, RGB(1, 2, 3));
  }
  void TearDown() override {
    // Some tests destroy and replace window, so the handle may already be gone.
    if (IsWindow(window)) DestroyWindow(window);
  }
  HWND window = nullptr;
  HWND child = nullptr;
};

TEST_F(MessageQueue, PostedMessagesComeInOrderAndTheQuitRequestAfterThem) {
  // Posted first, yet WM_QUIT comes out only after the two other posted messages have been taken.
  PostQuitMessage(3);
  PostMessageA(window, WM_USER, 1, 0);
  PostMessageA(child, WM_USER, 2, 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(msg.wParam, 1u) << "peeking without removing leaves the message";
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.wParam, 1u);
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  EXPECT_EQ(msg.hwnd, child);
  // WM_QUIT makes GetMessageA return FALSE, with the exit code in wParam.
  EXPECT_EQ(GetMessageA(&msg, nullptr, 0, 0), FALSE);
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, 3u);
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "the quit request is taken";
}

TEST_F(MessageQueue, FiltersTakeAWindowWithItsDescendantsAndAMessageRange) {
  const HWND other = createPainted(nullptr, WS_POPUP, {0, 0, 10, 10}, RGB(1, 2, 3));
  PostMessageA(other, WM_USER, 0, 0);
  PostMessageA(child, WM_USER + 5, 0, 0);
  MSG msg;
  // Filtering on window also matches its child, so WM_USER + 5 is taken and other's message stays
  // queued.
  ASSERT_TRUE(PeekMessageA(&msg, window, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.hwnd, child);
  // Only other's WM_USER is left, and it lies outside WM_USER + 1 to WM_USER + 9.
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_USER + 1, WM_USER + 9, PM_REMOVE));
  EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
  DestroyWindow(other);
  // Posting to a destroyed handle fails and sets ERROR_INVALID_WINDOW_HANDLE.
  EXPECT_FALSE(PostMessageA(other, WM_USER, 0, 0));
  EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(MessageQueue, DispatchSendsToTheWindowProcedure) {
  receivedNotifications().clear();
  // recordingWindowProc stores lParam as the sender and HIWORD(wParam), here EN_CHANGE, as the
  // code.
  PostMessageA(window, WM_COMMAND, MAKEWPARAM(1, EN_CHANGE), reinterpret_cast<LPARAM>(child));
  MSG msg;
  ASSERT_EQ(GetMessageA(&msg, nullptr, 0, 0), TRUE);
  DispatchMessageA(&msg);
  ASSERT_EQ(receivedNotifications().size(), 1u);
  EXPECT_EQ(receivedNotifications()[0].from, child);
}

// When the host says no input can come any more, GetMessageA fails instead of waiting forever;
// what the end of input means is the host's affair, so the windows stay as they are.
TEST_F(MessageQueue, WhenInputEndsGetMessageFailsAndTheWindowsStay) {
  // A host with no callback; this test expects its wait to report that input has ended.
  useCallbackHost(nullptr);
  DestroyWindow(window);
  window = createPainted(nullptr, WS_POPUP | WS_CAPTION | WS_SYSMENU, {0, 0, 100, 100}, 0);
  ShowWindow(window, SW_SHOW);
  MSG msg;
  BOOL got;
  while ((got = GetMessageA(&msg, nullptr, 0, 0)) == TRUE) DispatchMessageA(&msg);
  EXPECT_EQ(got, -1);
  EXPECT_TRUE(IsWindow(window));
}

// Paint comes from the queue before the host is asked for input, so the user sees what the
// program drew before it waits.
TEST_F(MessageQueue, PaintIsTakenBeforeWaitingForInput) {
  bool paintedBeforeWait = false;
  // Runs when the queue is empty. It samples the pixel at (50, 50), which is RGB(9, 9, 9) only if
  // WM_PAINT was dispatched already, then posts WM_USER so the loop below gets a non-paint message
  // and stops.
  useCallbackHost([&] {
    paintedBeforeWait = screenPixel(50, 50) == RGB(9, 9, 9);
    PostMessageA(window, WM_USER, 0, 0);
    return true;
  });
  DestroyWindow(window);
  window = createPainted(nullptr, WS_POPUP, {0, 0, 100, 100}, RGB(9, 9, 9));
  ShowWindow(window, SW_SHOW);
  MSG msg;
  int paints = 0;
  // Counts paint messages and stops at the first other message, which must be the WM_USER the
  // callback posted.
  for (; GetMessageA(&msg, nullptr, 0, 0) == TRUE && msg.message == WM_PAINT; ++paints) {
    DispatchMessageA(&msg);
  }
  EXPECT_GT(paints, 0);
  EXPECT_EQ(msg.message, UINT(WM_USER));
  EXPECT_TRUE(paintedBeforeWait);
}

}  // namespace
