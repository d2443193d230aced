#include "frontend/message_loop.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/tests/built_window.h"

namespace {

#ifndef _WIN32
// The hook sees the messages of the window and its controls before they are dispatched; what it
// consumes is never dispatched, and other windows' messages pass it by.
TEST(MessageLoop, PreTranslationHookSeesTheWindowsMessagesFirst) {
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  const HWND label = window.control(unit_numbers::标签_计算结果);
  const HWND other =
      CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  std::vector<HWND> offered;
  setPreTranslationHook(window.built.window, [&](const MSG& msg) {
    offered.push_back(msg.hwnd);
    return msg.wParam == 1;
  });
  PostMessageA(label, WM_SETTEXT, 1, reinterpret_cast<LPARAM>("consumed"));
  PostMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("dispatched"));
  PostMessageA(other, WM_SETTEXT, 1, reinterpret_cast<LPARAM>("other"));
  PostQuitMessage(4);
  EXPECT_EQ(runMessageLoop(), 4);
  EXPECT_EQ(offered, (std::vector<HWND>{label, label}));
  EXPECT_EQ(windowText(label), "dispatched");
  EXPECT_EQ(windowText(other), "other");
  setPreTranslationHook(nullptr, nullptr);
  DestroyWindow(other);
}
#endif

}  // namespace
