#pragma once

#include <functional>
#include <vector>

#include "logic/handlers.h"

struct EventBinding {
  UnitNumber window;
  UnitNumber control;  // For the window's own events, the window's number as an event source.
  EventKind event;
  Handler handler;
};

// Turns the window's events into calls of their handlers, directly and at once: a handler may
// raise further events, whose handlers run to completion inside it. While eventBlockDepth is above
// 0 events are lost, not kept.
class EventDispatcher {
 public:
  // Sees every raised event before its handler runs; `delivered` is false for a dropped one.
  using Observer = std::function<void(UnitNumber control, EventKind event, bool delivered)>;

  explicit EventDispatcher(std::vector<EventBinding> bindings);

  void setModel(WindowModel* model) { model_ = model; }
  void setObserver(Observer observer) { observer_ = std::move(observer); }

  void raise(UnitNumber window, UnitNumber control, EventKind event);
  // Both process the messages already waiting before they change the depth.
  void block();
  void unblock();
  // For shutting down: blocks without processing anything, for good.
  void blockForGood() { ++eventBlockDepth_; }
  int eventBlockDepth() const { return eventBlockDepth_; }

 private:
  std::vector<EventBinding> bindings_;
  int eventBlockDepth_ = 0;
  WindowModel* model_ = nullptr;
  Observer observer_;
};

// The bindings of the layout: the window's created event and the controls' bound events, each
// to the handler of the logic.
std::vector<EventBinding> layoutEventBindings();
// The program's one dispatcher, bound as the layout says.
EventDispatcher& eventDispatcher();
