#pragma once

#include <functional>
#include <span>

#include "logic/handlers.h"

// Turns a window's events into calls of their handlers, directly and at once: a handler may
// raise further events, whose handlers run to completion inside it. While eventBlockDepth is above
// 0 events are lost, not kept. It never touches the message queue: what start-up processes
// around blocking is start-up's business.
class EventDispatcher {
 public:
  // Sees every raised event before its handler runs; `delivered` is false for a dropped one.
  using Observer = std::function<void(UnitNumber control, EventKind event, bool delivered)>;

  // Delivers the events of `window`, which raises its own events as `windowEventSource`, to the
  // handlers that `bindings` names for them.
  EventDispatcher(UnitNumber window, UnitNumber windowEventSource,
                  std::span<const EventBinding> bindings);

  void setModel(WindowModel* model) { model_ = model; }
  void setObserver(Observer observer) { observer_ = std::move(observer); }

  void raise(UnitNumber window, UnitNumber control, EventKind event);
  void block() { ++eventBlockDepth_; }
  // Never below 0.
  void unblock() {
    if (eventBlockDepth_ > 0) --eventBlockDepth_;
  }
  int eventBlockDepth() const { return eventBlockDepth_; }

 private:
  UnitNumber window_;
  UnitNumber windowEventSource_;
  std::span<const EventBinding> bindings_;
  int eventBlockDepth_ = 0;
  WindowModel* model_ = nullptr;
  Observer observer_;
};

// The program's one dispatcher: the main window's events, bound as the logic binds them.
EventDispatcher& eventDispatcher();
