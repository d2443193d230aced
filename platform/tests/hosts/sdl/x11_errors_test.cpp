// The X error handler outlives SDL: SDL puts back the handler it found when it closes its
// connections, and the errors still unread on them (BadWindow for a wake-up sent to a window
// just destroyed) are read only then. Needs an X server; skipped without DISPLAY.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/hosts/headless_host.h"
#include "platform/hosts/sdl/sdl_host.h"

// Last: Xlib's macros (None, Bool) would clash with names in the headers above.
#include <X11/Xlib.h>

namespace {

// A request about a window that no longer exists, read back at once: BadWindow.
void provokeBadWindow(Display* display) {
  const ::Window gone =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
  XDestroyWindow(display, gone);
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = gone;
  event.xclient.format = 8;
  XSendEvent(display, gone, False, NoEventMask, &event);
  XSync(display, False);
}

TEST(X11Errors, BadWindowIsHarmlessAfterTheDesktopHostHasClosed) {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr || *display == '\0') GTEST_SKIP() << "no X server (DISPLAY is unset)";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Display* ours = XOpenDisplay(nullptr);
        if (ours == nullptr) std::exit(3);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        std::string why;
        if (!platform::installSdlHost(why)) std::exit(4);
        platform::installHost(std::make_unique<platform::HeadlessHost>());
        provokeBadWindow(ours);
        XCloseDisplay(ours);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
