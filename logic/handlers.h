#pragma once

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

// The handler bound to an event of a unit, or nullptr if none is.
Handler handlerFor(UnitNumber source, EventKind event);
