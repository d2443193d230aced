/*
 * Reports front-end events and keyboard focus moves as text lines on the stream set by
 * startEventTrace. The dispatcher's observer calls traceEvent, which first prints any pending
 * focus move so lines keep their order; traceFocusMove prints nothing until the stream is set.
 */
#include "tools/drive/event_trace.h"

#include <string>

#include "charset/gbk_text.h"
#include "frontend/event_dispatcher.h"
#include "frontend/main_window_layout.h"
#include "tools/drive/driven_windows.h"

namespace {

std::ostream* traceOut = nullptr;

const char* eventName(EventKind event) {
  switch (event) {
    case EventKind::created:
      return "created";
    case EventKind::clicked:
      return "clicked";
    default:
      return "text-changed";
  }
}

// Events from a source with no form unit are named MainWindow; unit names are GBK and are printed
// as UTF-8.
std::string sourceName(UnitNumber source) {
  const FormUnit* unit = findFormUnit(source);
  return unit == nullptr
             ? "MainWindow"
             : charset::gbkToUtf8(unit->name, charset::kReplaceWithReplacementCharacter);
}

void traceEvent(UnitNumber source, EventKind event, bool delivered) {
  traceFocusMove();
  *traceOut << (delivered ? "event: " : "event dropped: ") << sourceName(source) << ' '
            << eventName(event) << '\n';
}

}  // namespace

void startEventTrace(std::ostream& out) {
  traceOut = &out;
  eventDispatcher().setObserver(traceEvent);
}

void traceFocusMove() {
  static std::string traced = "none";
  if (traceOut == nullptr) return;
  std::string focus = controlName(GetFocus());
  if (focus.empty()) focus = "none";
  if (focus == traced) return;
  traced = focus;
  *traceOut << "focus moved: " << focus << '\n';
}
