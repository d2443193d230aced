/*
 * Drives the message box through useCallbackHost: the callback runs while MessageBoxA waits, finds
 * the box, notes what it shows or feeds it input, and the test then checks the result and what is
 * left behind. Each test registers its callback before calling MessageBoxA, since only the
 * callback ends the box.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "charset/gbk_literal.h"
#include "platform/hosts/input.h"
#include "platform/tests/callback_host.h"
#include "platform/tests/control_texts.h"
#include "platform/tests/test_windows.h"

namespace {

// Walks the desktop's children in Z order and returns the first whose class name is "#32770";
// nullptr when there is none, which the tests use both to wait for the box and to check that it is
// gone.
HWND findBox() {
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    char name[32] = {};
    GetClassNameA(window, name, sizeof(name));
    if (std::strcmp(name, "#32770") == 0) return window;
  }
  return nullptr;
}

// Filled in by the callback while the box is up, so the checks can run after MessageBoxA returns.
struct SeenWhileUp {
  bool ownerEnabled = true;
  std::string title;
  std::string text;
  HWND owner = nullptr;
};

// The box is up while the program waits for input: what the user sees is noted, then the OK
// button is clicked.
TEST(MessageBox, DisablesItsOwnerUntilOkIsClicked) {
  SeenWhileUp seen;
  HWND owner = nullptr;
  useFreshScreen();
  // Returns false until the box exists; then it records the owner's state, the caption, the
  // message text and the owner, and clicks the centre of OK with a real press and release.
  useCallbackHost([&] {
    const HWND box = findBox();
    if (box == nullptr) return false;
    // The child with id 0xFFFF is read as the message text, which must equal the text argument
    // below.
    seen = {IsWindowEnabled(owner) != FALSE, textOf(box), textOf(GetDlgItem(box, 0xFFFF)),
            GetWindow(box, GW_OWNER)};
    RECT button;
    GetWindowRect(GetDlgItem(box, IDOK), &button);
    const POINT centre{(button.left + button.right) / 2, (button.top + button.bottom) / 2};
    platform::pressMouseButton(centre);
    platform::releaseMouseButton(centre);
    return true;
  });
  owner = createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {100, 100, 635, 425}, RGB(1, 2, 3));
  ASSERT_NE(owner, nullptr);
  ShowWindow(owner, SW_SHOW);
  const int result = MessageBoxA(owner, gbkText<"高浓度">, gbkText<"出错啦！">,
                                 MB_ICONERROR | MB_OK | MB_TASKMODAL);
  EXPECT_EQ(result, IDOK);
  EXPECT_FALSE(seen.ownerEnabled);
  EXPECT_EQ(seen.title, gbkText<"出错啦！">);
  EXPECT_EQ(seen.text, gbkText<"高浓度">);
  EXPECT_EQ(seen.owner, owner);
  EXPECT_TRUE(IsWindowEnabled(owner));
  EXPECT_EQ(findBox(), nullptr);
  EXPECT_EQ(GetActiveWindow(), owner) << "the owner is active again";
  DestroyWindow(owner);
}

// While the box is up the keys go to it: Enter, Space and Esc each end an OK box with IDOK, and
// a typed character does not reach the owner's edit box.
TEST(MessageBox, EnterSpaceAndEscEndTheBoxAndKeysStayInIt) {
  useFreshScreen();
  const HWND owner =
      createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {100, 100, 635, 425}, RGB(1, 2, 3));
  ShowWindow(owner, SW_SHOW);
  const HWND edit = CreateWindowExA(0, "EDIT", "95", WS_CHILD | WS_VISIBLE, 10, 10, 60, 20, owner,
                                    nullptr, nullptr, nullptr);
  for (const BYTE key : {BYTE(VK_RETURN), BYTE(VK_SPACE), BYTE(VK_ESCAPE)}) {
    SetFocus(edit);
    int waits = 0;
    useCallbackHost([&] {
      // Because of the short-circuit, waits counts only calls made while the box is up: call 1
      // types '7', calls 2 and 3 press and release the key, and past 4 the callback gives up.
      if (findBox() == nullptr || ++waits > 4) return false;
      if (waits == 1) {
        platform::typeByte('7');
        return true;
      }
      if (waits == 2) platform::pressKey(key);
      if (waits == 3) platform::releaseKey(key);
      return true;
    });
    EXPECT_EQ(MessageBoxA(owner, "text", "title", MB_OK | MB_ICONERROR), IDOK) << int(key);
    EXPECT_GE(waits, 2) << "ended by the key, not before: " << int(key);
    EXPECT_EQ(textOf(edit), "95") << int(key);
    EXPECT_EQ(findBox(), nullptr);
  }
  DestroyWindow(owner);
}

TEST(MessageBox, AQuitRequestEndsTheBoxAndIsKeptForTheOuterLoop) {
  useCallbackHost([] {
    // MessageBoxA must return 0 on the quit, and WM_QUIT with its code 5 must still be queued
    // afterwards for the caller's loop.
    PostQuitMessage(5);
    return true;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "text", "title", MB_OK), 0);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, 5u);
}

TEST(MessageBox, ClosingAnOkBoxGivesOk) {
  useCallbackHost([] {
    // An OK-only box has no Cancel, so closing it must still report IDOK.
    PostMessageA(findBox(), WM_SYSCOMMAND, SC_CLOSE, 0);
    return true;
  });
  EXPECT_EQ(MessageBoxA(nullptr, "text", "title", MB_OK), IDOK);
}

}  // namespace
