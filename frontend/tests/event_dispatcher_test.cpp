#include "frontend/event_dispatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "frontend/tests/built_window.h"
#include "logic/memory_window_model.h"

namespace {

constexpr UnitNumber window = 1;
constexpr UnitNumber button = 2;

int& handlerRuns() {
  static int runs = 0;
  return runs;
}

void countingHandler(WindowModel&) {
  ++handlerRuns();
}

class Dispatcher : public ::testing::Test {
 protected:
  void SetUp() override {
    handlerRuns() = 0;
    dispatcher.setModel(&model);
    dispatcher.setObserver([this](UnitNumber control, EventKind, bool delivered) {
      seen.push_back({control, delivered});
    });
  }

  struct Seen {
    UnitNumber control;
    bool delivered;
    bool operator==(const Seen&) const = default;
  };
  MemoryWindowModel model;
  EventDispatcher dispatcher{{{window, button, EventKind::clicked, countingHandler}}};
  std::vector<Seen> seen;
};

TEST_F(Dispatcher, RaiseCallsOnlyTheBoundHandler) {
  dispatcher.raise(window, button, EventKind::clicked);
  dispatcher.raise(window, button, EventKind::textChanged);
  dispatcher.raise(window + 1, button, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 1);
}

TEST_F(Dispatcher, BlockedEventsAreLostNotKept) {
  dispatcher.block();
  dispatcher.block();
  dispatcher.raise(window, button, EventKind::clicked);
  dispatcher.unblock();
  dispatcher.raise(window, button, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 0);
  dispatcher.unblock();
  dispatcher.unblock();
  EXPECT_EQ(dispatcher.eventBlockDepth(), 0) << "the depth never goes below 0";
  dispatcher.raise(window, button, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 1);
  EXPECT_EQ(seen, (std::vector<Seen>{{button, false}, {button, false}, {button, true}}));
  dispatcher.blockForGood();
  dispatcher.raise(window, button, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 1);
}

#ifndef _WIN32
// Posted messages are handled before the depth changes; a quit request stays for the loop.
TEST_F(Dispatcher, BlockProcessesWaitingMessagesUpToAQuitRequest) {
  BuiltWindow built;
  ASSERT_TRUE(built.built_ok);
  const HWND label = built.control(units::标签_计算结果);
  PostMessageA(label, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("posted"));
  PostQuitMessage(7);
  dispatcher.block();
  EXPECT_EQ(windowText(label), "posted");
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, UINT(WM_QUIT));
  EXPECT_EQ(msg.wParam, 7u);
}
#endif

TEST(LayoutEventBindings, BindTheSixHandlersOfTheLogic) {
  const auto bindings = layoutEventBindings();
  ASSERT_EQ(bindings.size(), 6u);
  EXPECT_EQ(bindings.front().control, mainWindowLayout().window.eventSourceNumber);
  EXPECT_EQ(bindings.front().handler, &onWindowCreated);
  for (const EventBinding& binding : bindings) {
    EXPECT_EQ(binding.window, units::MainWindow);
  }
}

}  // namespace
