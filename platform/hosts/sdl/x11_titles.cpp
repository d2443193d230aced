/*
 * Finds an SDL window's X11 display and window through SDL_GetWindowWMInfo, then writes its title
 * four times: _NET_WM_NAME and _NET_WM_ICON_NAME as raw UTF8_STRING bytes, and WM_NAME and
 * WM_ICON_NAME through Xlib's text conversion. XFlush sends the requests at once rather than with
 * the next ones.
 */
#include "platform/hosts/sdl/x11_titles.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform {
namespace {

void setUtf8Property(Display* display, ::Window window, const char* name, const std::string& utf8) {
  XChangeProperty(display, window, XInternAtom(display, name, False),
                  XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(utf8.data()), int(utf8.size()));
}

// WM_NAME and WM_ICON_NAME as STRING when the title is Latin-1, else as compound text; as
// UTF8_STRING if Xlib cannot convert it.
void setTextProperty(Display* display, ::Window window, Atom property, const std::string& utf8) {
  // The cast only satisfies Xlib's non-const signature; the one entry points into `utf8`, which
  // outlives the call.
  char* list[] = {const_cast<char*>(utf8.c_str())};
  XTextProperty text{};
  // Success means every character converted; a positive result counts the ones that did not, and
  // the code then frees any partial value and writes the raw UTF-8 instead.
  if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &text) == Success) {
    XSetTextProperty(display, window, &text, property);
    XFree(text.value);
    return;
  }
  if (text.value != nullptr) XFree(text.value);
  XChangeProperty(display, window, property, XInternAtom(display, "UTF8_STRING", False), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(utf8.data()),
                  int(utf8.size()));
}

}  // namespace

void setX11Title(SDL_Window* native, const std::string& utf8) {
  SDL_SysWMinfo info;
  // info.version must be filled before the call, or SDL_GetWindowWMInfo refuses to answer.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(native, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const ::Window window = info.info.x11.window;
  setUtf8Property(display, window, "_NET_WM_NAME", utf8);
  setUtf8Property(display, window, "_NET_WM_ICON_NAME", utf8);
  setTextProperty(display, window, XA_WM_NAME, utf8);
  setTextProperty(display, window, XA_WM_ICON_NAME, utf8);
  XFlush(display);
}

}  // namespace platform
