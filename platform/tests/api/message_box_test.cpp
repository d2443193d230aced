// MessageBoxA: a modal box with its own message loop, owned by the window given.
#include <gtest/gtest.h>

#include "api_windows.h"
#include "suite_host.h"

namespace {

struct SeenWhileUp {
  HWND box = nullptr;
  HWND parent = nullptr;
  HWND owner = nullptr;
  bool ownerEnabled = true;
};

class MessageBoxTest : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND owner = windows.create(nullptr, WS_OVERLAPPED | WS_SYSMENU | WS_VISIBLE,
                              {100, 100, 500, 400}, "owner");
  HWND child = windows.create(owner, WS_CHILD | WS_VISIBLE, {10, 10, 100, 40});
  SeenWhileUp seen;

  void SetUp() override {
    SetFocus(child);
    handleWaitingMessages();
    // The box activates itself over its owner: the owner is told which window took over.
    windows.handle(WM_ACTIVATE, [this](HWND window, UINT message, WPARAM wParam,
                                       LPARAM lParam) -> LRESULT {
      const HWND other = reinterpret_cast<HWND>(lParam);
      if (window == owner && LOWORD(wParam) == WA_INACTIVE && other != nullptr &&
          seen.box == nullptr) {
        seen = {other, GetParent(other), GetWindow(other, GW_OWNER), IsWindowEnabled(owner) != 0};
      }
      return DefWindowProcA(window, message, wParam, lParam);
    });
    windows.clear();
  }
};

// Enter typed ahead reaches the box, whose default button is OK. While it is up the owner is
// disabled; afterwards the owner is enabled and active again.
TEST_F(MessageBoxTest, IsModalToItsOwnerAndTakesKeysTypedAhead) {
  pressKey(VK_RETURN);
  releaseKey(VK_RETURN);
  EXPECT_EQ(MessageBoxA(owner, "text", "title", MB_OK | MB_ICONERROR | MB_TASKMODAL), IDOK);
  ASSERT_NE(seen.box, nullptr);
  EXPECT_FALSE(seen.ownerEnabled);
  EXPECT_EQ(seen.owner, owner);
  EXPECT_EQ(seen.parent, owner) << "an owned popup names its owner as parent";
  EXPECT_FALSE(IsWindow(seen.box));
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(GetActiveWindow(), owner);
  const std::vector<Received> enabling = windows.received({WM_ENABLE});
  ASSERT_EQ(enabling.size(), 2u);
  EXPECT_EQ(enabling[0].wParam, WPARAM(FALSE));
  EXPECT_EQ(enabling[1].wParam, WPARAM(TRUE));
}

// Esc closes a box with only OK as OK would.
TEST_F(MessageBoxTest, EscapeAnswersOk) {
  pressKey(VK_ESCAPE);
  releaseKey(VK_ESCAPE);
  const int answer = MessageBoxA(owner, "text", "title", MB_OK);
  // Wine answers IDCANCEL.
  if (!runningOnWine()) {
    EXPECT_EQ(answer, IDOK);
  }
}

}  // namespace
