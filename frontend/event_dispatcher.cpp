/*
 * Calls, at once, the handler that the bindings name for each raised event of one window, on the
 * model set beforehand. The observer hears of every raised event first, including events dropped
 * while blocked and events meant for other windows.
 */
#include "frontend/event_dispatcher.h"

#include "frontend/main_window_layout.h"

EventDispatcher::EventDispatcher(UnitNumber window, UnitNumber windowEventSource,
                                 std::span<const EventBinding> bindings)
    : window_(window), windowEventSource_(windowEventSource), bindings_(bindings) {}

void EventDispatcher::raise(UnitNumber window, UnitNumber control, EventKind event) {
  const bool delivered = eventBlockDepth_ == 0;
  if (observer_) observer_(control, event, delivered);
  if (!delivered || model_ == nullptr || window != window_) return;
  // The window raises its events as its event source; the bindings know it by its own number.
  if (control == window_ && control != windowEventSource_) return;
  // For example, with window 1 and event source 2, raise(1, 2, e) looks up the binding for 1, and
  // raise(1, 1, e) is ignored.
  const UnitNumber source = control == windowEventSource_ ? window_ : control;
  if (const Handler handler = findHandler(bindings_, source, event)) handler(*model_);
}

EventDispatcher& eventDispatcher() {
  // Built on the first call, so the layout and the bindings must be ready by then.
  static EventDispatcher dispatcher(mainWindowLayout().window.unitNumber,
                                    mainWindowLayout().window.eventSourceNumber, eventBindings());
  return dispatcher;
}
