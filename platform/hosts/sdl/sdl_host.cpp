#include "platform/hosts/sdl/sdl_host.h"

#include <optional>
#include <string_view>
#include <utility>

#include "platform/hosts/host_text.h"
#include "platform/hosts/input.h"
#include "platform/hosts/sdl/compose_table.h"
#include "platform/hosts/sdl/desktop_scale.h"
#include "platform/hosts/sdl/key_table.h"
#include "platform/hosts/sdl/wayland_seat.h"
#include "platform/hosts/sdl/x11_errors.h"

namespace platform {
namespace {

// The mouse buttons the program knows: only the left one, as the windows here react to no other.
struct MouseButtonRow {
  Uint8 button;
  void (*press)(POINT);
  void (*release)(POINT);
};

constexpr MouseButtonRow kMouseButtons[] = {
    {SDL_BUTTON_LEFT, pressMouseButton, releaseMouseButton},
};

void configureSdl() {
  // Drawing goes straight to the window's pixels: with acceleration SDL would start OpenGL,
  // which costs start-up time, memory and a second window.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Signals end the process as for any other program.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // As on Windows, the click that activates a window also reaches it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

bool environmentNames(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value != nullptr && *value != '\0';
}

// A desktop session names its display in the environment, and SDL is asked for those drivers
// only (unless SDL_VIDEODRIVER chooses): probing the others would print messages of their own.
bool chooseDesktopDrivers() {
  if (environmentNames("SDL_VIDEODRIVER")) return true;
  std::string drivers;
  if (environmentNames("DISPLAY")) drivers = "x11";
  if (environmentNames("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
  if (drivers.empty()) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  return true;
}

// SDL 2 has no plain window framebuffer on Wayland: there the pixels must go through a renderer,
// or no window ever appears.
void showWaylandWindows() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::string_view(driver) == "wayland") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
  }
}

// The X11 driver is the first one SDL tries unless the user named another.
bool triesX11First() {
  const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return drivers != nullptr && std::string_view(drivers).starts_with("x11");
}

// The Wayland driver is the first one SDL tries: asked for, or the only desktop named.
bool triesWaylandFirst() {
  const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return drivers != nullptr && std::string_view(drivers).starts_with("wayland");
}

bool initVideo() {
  const SkippedLocaleComposeTable skipped(triesX11First());
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

}  // namespace

std::unique_ptr<SdlHost> SdlHost::open(std::string& why) {
  configureSdl();
  if (!chooseDesktopDrivers()) {
    why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  if (triesWaylandFirst() && !waylandDisplayHasSeat()) {
    why = "the Wayland display has no seat, so no keyboard and no mouse";
    return nullptr;
  }
  ignoreErrorsForClosedWindows();
  if (!initVideo()) {
    why = SDL_GetError();
    return nullptr;
  }
  showWaylandWindows();
  SDL_DisplayMode display;
  if (SDL_GetDesktopDisplayMode(0, &display) != 0) {
    why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  const ScaleMapping scale{desktopScale(display.w, display.h)};
  return std::unique_ptr<SdlHost>(
      new SdlHost(display.w / scale.factor, display.h / scale.factor, scale));
}

SdlHost::SdlHost(int width, int height, ScaleMapping scale)
    : scale_(scale), screenSize_{width, height}, windows_(scale) {}

SdlHost::~SdlHost() = default;

std::optional<std::string> SdlHost::desktopClipboardText() {
  if (!SDL_HasClipboardText()) return std::nullopt;
  char* text = SDL_GetClipboardText();
  std::string gbk = programTextOf(text != nullptr ? text : "");
  SDL_free(text);
  return gbk;
}

void SdlHost::setDesktopClipboardText(const std::string& gbk) {
  SDL_SetClipboardText(desktopTextOf(gbk).c_str());
}

bool SdlHost::waitForInput() {
  windows_.follow();
  windows_.showChanges();
  SDL_Event event;
  if (SDL_WaitEvent(&event) == 0) return false;
  do {
    handle(event);
  } while (SDL_PollEvent(&event));
  followDesktopFocus();
  return true;
}

void SdlHost::handle(const SDL_Event& event) {
  struct Route {
    Uint32 type;
    void (SdlHost::*handler)(const SDL_Event&);
  };
  static constexpr Route kRoutes[] = {
      {SDL_MOUSEBUTTONDOWN, &SdlHost::onMouseButton},
      {SDL_MOUSEBUTTONUP, &SdlHost::onMouseButton},
      {SDL_MOUSEMOTION, &SdlHost::onMouseMotion},
      {SDL_KEYDOWN, &SdlHost::onKey},
      {SDL_KEYUP, &SdlHost::onKey},
      {SDL_TEXTINPUT, &SdlHost::onText},
      {SDL_WINDOWEVENT, &SdlHost::onWindowEvent},
  };
  for (const Route& route : kRoutes) {
    if (route.type == event.type) (this->*route.handler)(event);
  }
}

void SdlHost::onWindowEvent(const SDL_Event& event) {
  struct Route {
    Uint8 kind;
    void (SdlHost::*handler)(const SDL_WindowEvent&);
  };
  static constexpr Route kRoutes[] = {
      {SDL_WINDOWEVENT_CLOSE, &SdlHost::onClose},
      {SDL_WINDOWEVENT_EXPOSED, &SdlHost::onExposed},
      {SDL_WINDOWEVENT_MOVED, &SdlHost::onMoved},
      {SDL_WINDOWEVENT_FOCUS_GAINED, &SdlHost::onFocusChange},
      {SDL_WINDOWEVENT_FOCUS_LOST, &SdlHost::onFocusChange},
  };
  for (const Route& route : kRoutes) {
    if (route.kind == event.window.event) (this->*route.handler)(event.window);
  }
}

bool SdlHost::screenPoint(Uint32 nativeId, int x, int y, POINT& screen) const {
  const HWND window = windows_.windowOf(nativeId);
  if (window == nullptr) return false;
  screen = scale_.fromDesktop(x, y);
  return ClientToScreen(window, &screen) != FALSE;
}

void SdlHost::onMouseButton(const SDL_Event& event) {
  const SDL_MouseButtonEvent& mouse = event.button;
  POINT screen;
  if (!screenPoint(mouse.windowID, mouse.x, mouse.y, screen)) return;
  for (const MouseButtonRow& row : kMouseButtons) {
    if (row.button != mouse.button) continue;
    (mouse.state == SDL_PRESSED ? row.press : row.release)(screen);
  }
}

void SdlHost::onMouseMotion(const SDL_Event& event) {
  POINT screen;
  if (screenPoint(event.motion.windowID, event.motion.x, event.motion.y, screen)) {
    moveMouse(screen);
  }
}

// A key goes up as the key it went down as, even when Ctrl was let go in between.
void SdlHost::onKey(const SDL_Event& event) {
  const SDL_Scancode place = event.key.keysym.scancode;
  if (place < 0 || place >= SDL_NUM_SCANCODES) return;
  if (event.key.state == SDL_PRESSED) {
    const BYTE virtualKey = virtualKeyOf(event.key.keysym);
    pressedKeys_[place] = virtualKey;
    if (virtualKey != 0) pressKey(virtualKey);
  } else if (const BYTE virtualKey = std::exchange(pressedKeys_[place], BYTE(0))) {
    releaseKey(virtualKey);
  }
}

// Characters arrive as GBK bytes, one WM_CHAR each, as an ANSI window receives them.
void SdlHost::onText(const SDL_Event& event) {
  if (!isTypedText(event.text.text, Uint16(SDL_GetModState()))) return;
  for (const char byte : programTextOf(event.text.text)) typeByte(byte);
}

// Closing a disabled window does nothing, as its close box does nothing on Windows.
void SdlHost::onClose(const SDL_WindowEvent& event) {
  const HWND window = windows_.windowOf(event.windowID);
  if (window != nullptr && IsWindowEnabled(window)) PostMessageA(window, WM_CLOSE, 0, 0);
}

void SdlHost::onExposed(const SDL_WindowEvent& event) {
  windows_.exposed(event.windowID);
}

void SdlHost::onMoved(const SDL_WindowEvent& event) {
  windows_.moved(event.windowID, scale_.fromDesktop(event.data1), scale_.fromDesktop(event.data2));
}

// A native window that is already closed reports losing the focus too; that is no change.
void SdlHost::onFocusChange(const SDL_WindowEvent& event) {
  if (windows_.windowOf(event.windowID) != nullptr) focusChanged_ = true;
}

// The desktop focus is judged once everything that arrived has been read, so that focus passing
// between two of our own windows (to the message box and back) is no switch to another program.
void SdlHost::followDesktopFocus() {
  if (!std::exchange(focusChanged_, false)) return;
  SDL_Window* focused = SDL_GetKeyboardFocus();
  const bool ours = focused != nullptr && windows_.windowOf(SDL_GetWindowID(focused)) != nullptr;
  if (!ours && !switchedAway_) {
    switchToOtherProgram();
    switchedAway_ = true;
  } else if (ours && switchedAway_) {
    switchBack();
    switchedAway_ = false;
  }
}

bool installSdlHost(std::string& why) {
  std::unique_ptr<SdlHost> host = SdlHost::open(why);
  if (host == nullptr) return false;
  installHost(std::move(host));
  return true;
}

}  // namespace platform
