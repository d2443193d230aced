/*
 * Installs an Xlib error handler at most once; it swallows BadWindow and passes every other error
 * on to the handler it replaced, which a function-local static keeps.
 */
#include "platform/hosts/sdl/x11_errors.h"

#include <X11/Xlib.h>

namespace platform {
namespace {

XErrorHandler& previousHandler() {
  static XErrorHandler handler = nullptr;
  return handler;
}

int handleError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  return previousHandler() != nullptr ? previousHandler()(display, error) : 0;
}

}  // namespace

void ignoreErrorsForClosedWindows() {
  if (previousHandler() != nullptr) return;
  previousHandler() = XSetErrorHandler(handleError);
}

}  // namespace platform
