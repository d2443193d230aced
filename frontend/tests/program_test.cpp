#include "frontend/program.h"

#include <gtest/gtest.h>

#include "frontend/event_dispatcher.h"
#include "frontend/label_window.h"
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
  refusing.lpszClassName = labelClassName;
  UnregisterClassA(labelClassName, nullptr);
  ASSERT_NE(RegisterClassExA(&refusing), 0);
  int events = 0;
  eventDispatcher().setObserver([&](UnitNumber, EventKind, bool) { ++events; });
  EXPECT_FALSE(loadMainWindow(GetModuleHandleA(nullptr)));
  EXPECT_EQ(mainWindowHandle(), nullptr);
  EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), nullptr);
  EXPECT_EQ(events, 0);
  eventDispatcher().setObserver(nullptr);
  eventDispatcher().unblock();
  UnregisterClassA(labelClassName, nullptr);
}
#endif

}  // namespace
