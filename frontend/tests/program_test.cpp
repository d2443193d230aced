#include "frontend/program.h"

#include <gtest/gtest.h>

#include "frontend/event_dispatcher.h"
#include "frontend/label.h"
#include "frontend/tests/built_window.h"

namespace {

#ifndef _WIN32
LRESULT CALLBACK refusingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) return FALSE;
  return DefWindowProcA(window, message, wParam, lParam);
}

// A label class that refuses its windows makes the build fail: nothing is left behind, and the
// created event is never raised.
TEST(Program, LoadMainWindowFailsWhenAControlCannotBeCreated) {
  platform::installHost(std::make_unique<platform::HeadlessHost>());
  WNDCLASSEXA refusing{};
  refusing.cbSize = sizeof(refusing);
  refusing.lpfnWndProc = refusingWindowProc;
  refusing.lpszClassName = kLabelClassName;
  UnregisterClassA(kLabelClassName, nullptr);
  ASSERT_NE(RegisterClassExA(&refusing), 0);
  int events = 0;
  eventDispatcher().setObserver([&](UnitNumber, EventKind, bool) { ++events; });
  EXPECT_FALSE(loadMainWindow(GetModuleHandleA(nullptr)));
  EXPECT_EQ(mainWindowHandle(), nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
  EXPECT_EQ(events, 0);
  eventDispatcher().setObserver(nullptr);
  eventDispatcher().unblock();
  UnregisterClassA(kLabelClassName, nullptr);
}

// Posted messages are handled before the depth changes; a quit request stays for the loop.
TEST(Program, BlockingEventsProcessesWaitingMessagesUpToAQuitRequest) {
  BuiltWindow built;
  ASSERT_TRUE(built.built_ok);
  const HWND label = built.control(unit_numbers::标签_计算结果);
  PostMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("posted"));
  PostQuitMessage(7);
  blockEvents();
  EXPECT_EQ(windowText(label), "posted");
  EXPECT_EQ(eventDispatcher().eventBlockDepth(), 1);
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
  unblockEvents();
  EXPECT_EQ(eventDispatcher().eventBlockDepth(), 0);
}
#endif

}  // namespace
