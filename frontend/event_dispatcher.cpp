#include "frontend/event_dispatcher.h"

#include "frontend/main_window_layout.h"
#include "frontend/message_loop.h"

namespace {

EventKind eventKindOf(BoundEvent event) {
  switch (event) {
    case BoundEvent::created:
      return EventKind::created;
    case BoundEvent::clicked:
      return EventKind::clicked;
    default:
      return EventKind::textChanged;
  }
}

}  // namespace

EventDispatcher::EventDispatcher(std::vector<EventBinding> bindings)
    : bindings_(std::move(bindings)) {}

void EventDispatcher::raise(UnitNumber window, UnitNumber control, EventKind event) {
  const bool delivered = eventBlockDepth_ == 0;
  if (observer_) observer_(control, event, delivered);
  if (!delivered || model_ == nullptr) return;
  for (const EventBinding& binding : bindings_) {
    if (binding.window == window && binding.control == control && binding.event == event) {
      binding.handler(*model_);
      return;
    }
  }
}

void EventDispatcher::block() {
  processWaitingMessages();
  ++eventBlockDepth_;
}

void EventDispatcher::unblock() {
  processWaitingMessages();
  if (eventBlockDepth_ > 0) --eventBlockDepth_;
}

std::vector<EventBinding> layoutEventBindings() {
  const MainWindowLayout& layout = mainWindowLayout();
  const UnitNumber window = layout.window.unitNumber;
  std::vector<EventBinding> bindings;
  if (const Handler handler = handlerFor(window, EventKind::created)) {
    bindings.push_back({window, layout.window.eventSourceNumber, EventKind::created, handler});
  }
  for (const FormUnit& unit : layout.units) {
    if (unit.event == BoundEvent::none) continue;
    const EventKind event = eventKindOf(unit.event);
    if (const Handler handler = handlerFor(unit.unitNumber, event)) {
      bindings.push_back({window, unit.unitNumber, event, handler});
    }
  }
  return bindings;
}

EventDispatcher& eventDispatcher() {
  static EventDispatcher dispatcher(layoutEventBindings());
  return dispatcher;
}
