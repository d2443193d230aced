#pragma once

#include <span>

#include "logic/concentration_check.h"
#include "logic/window_model.h"

// The handlers bound to the window's events. They keep no state: everything they need is
// re-read from the controls every time.
void onWindowCreated(WindowModel& model);
void onMethod1Clicked(WindowModel& model);
void onMethod2Clicked(WindowModel& model);
void onStrongVolumeChanged(WindowModel& model);
void onTargetVolumeChanged(WindowModel& model);

using Handler = void (*)(WindowModel&);

// One event of a unit and the handler it runs.
struct EventBinding {
  UnitNumber source;
  EventKind event;
  Handler handler;
};

// The window's event bindings, the only ones: no other event of any unit has a handler. Both
// the in-memory window and the native one deliver their events through this table.
std::span<const EventBinding> eventBindings();
// The handler that `bindings` binds to an event of a unit, or nullptr if none is.
Handler findHandler(std::span<const EventBinding> bindings, UnitNumber source, EventKind event);
// The same in the window's bindings.
Handler handlerFor(UnitNumber source, EventKind event);
