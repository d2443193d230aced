/*
 * Tests the dispatcher through a fixture that binds one counting handler to a button's clicked
 * event and to the window's created event, and that records, through the observer, each raise
 * together with whether it was delivered. The tests cover matching on window, source and kind,
 * nested blocking that drops events instead of queuing them, the mapping of the window's event
 * source, and the program's real dispatcher running a logic handler.
 */
#include "frontend/event_dispatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "charset/gbk_literal.h"
#include "frontend/main_window_layout.h"
#include "logic/memory_window_model.h"
#include "logic/tests/result_sentences.h"

namespace {

constexpr UnitNumber kWindow = 1;
constexpr UnitNumber kButton = 2;
constexpr UnitNumber kWindowSource = 3;

// The counter is static, so SetUp resets it before every test.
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
    // Blocked raises reach the observer too, with delivered false.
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
  static constexpr EventBinding kBindings[] = {{kButton, EventKind::clicked, countingHandler},
                                               {kWindow, EventKind::created, countingHandler}};
  // Built from the window's number, the number its own events come from, and the bindings.
  EventDispatcher dispatcher{kWindow, kWindowSource, kBindings};
  std::vector<Seen> seen;
};

TEST_F(Dispatcher, RaiseCallsOnlyTheBoundHandler) {
  // Only the first raise matches on window, source and event kind.
  dispatcher.raise(kWindow, kButton, EventKind::clicked);
  dispatcher.raise(kWindow, kButton, EventKind::textChanged);
  dispatcher.raise(kWindow + 1, kButton, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 1);
}

TEST_F(Dispatcher, BlockedEventsAreLostNotKept) {
  dispatcher.block();
  // Blocking nests: two blocks need two unblocks, so the raise after the first unblock is still
  // lost.
  dispatcher.block();
  dispatcher.raise(kWindow, kButton, EventKind::clicked);
  dispatcher.unblock();
  dispatcher.raise(kWindow, kButton, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 0);
  dispatcher.unblock();
  // The surplus unblock clamps the depth at 0 rather than leaving credit for a later block.
  dispatcher.unblock();
  EXPECT_EQ(dispatcher.eventBlockDepth(), 0) << "the depth never goes below 0";
  dispatcher.raise(kWindow, kButton, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 1);
  EXPECT_EQ(seen, (std::vector<Seen>{{kButton, false}, {kButton, false}, {kButton, true}}));
  // With the depth back at 0, a single block suppresses again.
  dispatcher.block();
  dispatcher.raise(kWindow, kButton, EventKind::clicked);
  EXPECT_EQ(handlerRuns(), 1);
}

// The window raises its own events as its event source, which the bindings know as the window.
TEST_F(Dispatcher, TheWindowsEventsComeFromItsEventSource) {
  dispatcher.raise(kWindow, kWindow, EventKind::created);
  EXPECT_EQ(handlerRuns(), 0);
  dispatcher.raise(kWindow, kWindowSource, EventKind::created);
  EXPECT_EQ(handlerRuns(), 1);
}

// The program's dispatcher runs the logic's handlers: the window's created event opens method 1.
TEST(ProgramDispatcher, TheCreatedEventOfTheLayoutsWindowRunsOnWindowCreated) {
  MemoryWindowModel model;
  // The global dispatcher gets a local model, which is detached before the model goes out of
  // scope.
  eventDispatcher().setModel(&model);
  const WindowSettings& settings = mainWindowLayout().window;
  eventDispatcher().raise(settings.unitNumber, settings.eventSourceNumber, EventKind::created);
  eventDispatcher().setModel(nullptr);
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), gbkText<kMethod1At95>);
}

}  // namespace
