#include "platform/hosts/sdl/native_windows.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "platform/hosts/host.h"
#include "platform/hosts/host_text.h"
#include "platform/windows/icons.h"
#include "platform/pixels/region.h"
#include "platform/hosts/sdl/scaled_copy.h"
#include "platform/hosts/sdl/x11_titles.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// More separate rectangles than this are sent as the one rectangle around them.
constexpr std::size_t changedRectLimit = 8;

RECT clientOnScreen(const Window& window) {
  const POINT origin = clientOriginOnScreen(window);
  return offsetBy(clientRect(window), origin.x, origin.y);
}

RECT sizeOf(const RECT& rect) {
  return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

POINT clientInSurface(const Window& window) {
  const RECT inner = clientRectInWindow(window);
  return {inner.left, inner.top};
}

// The window's text as the program wrote it (GBK); it is converted only when it changes.
std::string gbkTitleOf(HWND window) {
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

SDL_Rect sdlRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool sameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT winRect(const SDL_Rect& rect) {
  return {rect.x, rect.y, rect.x + rect.w, rect.y + rect.h};
}

void setIcon(SDL_Window* native, const Window& window) {
  const HICON icon = window.bigIcon != nullptr ? window.bigIcon : window.windowClass->icon;
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  if (!copyIconPixels(icon, width, height, pixels)) return;
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (picture == nullptr) return;
  SDL_SetWindowIcon(native, picture);
  SDL_FreeSurface(picture);
}

bool isShownTopLevel(const Window& window) {
  return (window.style & WS_VISIBLE) != 0;
}

}  // namespace

NativeWindows::~NativeWindows() {
  for (Shown& shown : shown_) SDL_DestroyWindow(shown.native);
}

bool NativeWindows::stillShown(const Shown& shown) {
  const Window* window = findWindow(shown.window);
  return window != nullptr && isShownTopLevel(*window);
}

void NativeWindows::follow() {
  // The focus moves before the window that has it closes: a desktop without a window manager
  // would otherwise drop the keys typed in between.
  bool focusClosing = false;
  for (const Shown& shown : shown_) {
    focusClosing = focusClosing || (!stillShown(shown) && SDL_GetKeyboardFocus() == shown.native);
  }
  const bool focusMoved = focusClosing && focusActiveWindow();
  std::erase_if(shown_, [](const Shown& shown) {
    if (stillShown(shown)) return false;
    // Hiding waits until the desktop has taken the window away, so the keys it sent to the
    // window before are here by then; they are read while SDL still knows the window, since it
    // drops input for windows it no longer has. They go where our focus is now.
    SDL_HideWindow(shown.native);
    SDL_PumpEvents();
    SDL_DestroyWindow(shown.native);
    return true;
  });
  // Opened from the bottom of the z-order up, so the topmost window ends on top.
  const std::vector<Window*>& topLevel = desktop().children;
  for (auto window = topLevel.rbegin(); window != topLevel.rend(); ++window) {
    if (isShownTopLevel(**window) && find((*window)->handle) == nullptr) open((*window)->handle);
  }
  for (Shown& shown : shown_) update(shown);
  if (focusClosing && !focusMoved) focusActiveWindow();
}

// When the window with the desktop's focus closes, the focus goes to the window we made active
// (the message box's owner), as Windows does; a desktop without a window manager would
// otherwise leave it nowhere. False when the active window has no native window (yet).
bool NativeWindows::focusActiveWindow() {
  const Shown* active = find(GetActiveWindow());
  if (active == nullptr || !stillShown(*active)) return false;
  SDL_RaiseWindow(active->native);
  SDL_SetWindowInputFocus(active->native);
  return true;
}

void NativeWindows::open(HWND handle) {
  const Window& window = *findWindow(handle);
  Shown shown;
  shown.window = handle;
  shown.client = clientOnScreen(window);
  shown.clientInSurface = clientInSurface(window);
  shown.gbkTitle = gbkTitleOf(handle);
  shown.title = gbkToUtf8(shown.gbkTitle);
  const RECT& client = shown.client;
  // As on Windows, only windows without an owner appear in the taskbar.
  const Uint32 flags = SDL_WINDOW_HIDDEN | (window.owner != nullptr ? SDL_WINDOW_SKIP_TASKBAR : 0);
  shown.native = SDL_CreateWindow(
      shown.title.c_str(), scale_.toDesktop(client.left), scale_.toDesktop(client.top),
      scale_.toDesktop(std::max(1, int(client.right - client.left))),
      scale_.toDesktop(std::max(1, int(client.bottom - client.top))), flags);
  // Without a native window ours stays unseen; nothing better can be done about it.
  if (shown.native == nullptr) return;
  setX11Title(shown.native, shown.title);
  // An owned window whose owner is disabled is modal to it, as the message box is.
  if (window.owner != nullptr && !IsWindowEnabled(window.owner)) {
    if (const Shown* owner = find(window.owner)) SDL_SetWindowModalFor(shown.native, owner->native);
  }
  SDL_ShowWindow(shown.native);
  markAll(shown);
  shown_.push_back(std::move(shown));
}

void NativeWindows::update(Shown& shown) {
  std::string gbkTitle = gbkTitleOf(shown.window);
  if (gbkTitle != shown.gbkTitle) {
    shown.gbkTitle = std::move(gbkTitle);
    shown.title = gbkToUtf8(shown.gbkTitle);
    SDL_SetWindowTitle(shown.native, shown.title.c_str());
    setX11Title(shown.native, shown.title);
  }
  const Window& window = *findWindow(shown.window);
  const RECT client = clientOnScreen(window);
  shown.clientInSurface = clientInSurface(window);
  if (sameRect(client, shown.client)) return;
  if (client.left != shown.client.left || client.top != shown.client.top) {
    SDL_SetWindowPosition(shown.native, scale_.toDesktop(client.left),
                          scale_.toDesktop(client.top));
  }
  const SDL_Rect size = sdlRect(client);
  if (size.w != shown.client.right - shown.client.left ||
      size.h != shown.client.bottom - shown.client.top) {
    SDL_SetWindowSize(shown.native, scale_.toDesktop(std::max(1, size.w)),
                      scale_.toDesktop(std::max(1, size.h)));
  }
  shown.client = client;
  markAll(shown);
}

void NativeWindows::markAll(Shown& shown) {
  shown.changed.clear();
  const RECT whole = sizeOf(shown.client);
  if (!rectIsEmpty(whole)) shown.changed.push_back(sdlRect(whole));
}

void NativeWindows::markChanged(HWND topLevel, const RECT& area) {
  Shown* shown = find(topLevel);
  if (shown == nullptr) return;
  const POINT at = shown->clientInSurface;
  RECT inClient = intersection(offsetBy(area, -at.x, -at.y), sizeOf(shown->client));
  if (rectIsEmpty(inClient)) return;
  // A control often draws the same part more than once for one key (its text, then its caret).
  for (const SDL_Rect& earlier : shown->changed) {
    const RECT before = winRect(earlier);
    if (sameRect(intersection(before, inClient), inClient)) return;
  }
  if (shown->changed.size() >= changedRectLimit) {
    for (const SDL_Rect& earlier : shown->changed) {
      inClient = boundingUnion(inClient, winRect(earlier));
    }
    shown->changed.clear();
  }
  shown->changed.push_back(sdlRect(inClient));
}

void NativeWindows::showChanges() {
  for (Shown& shown : shown_) {
    if (!shown.changed.empty()) copyToNative(shown);
  }
}

// Our surfaces hold 0x00RRGGBB pixels; SDL converts them to the native surface's format, which
// on X11 is usually the same, so the copy is a plain copy of rows. On a scaled desktop each
// changed rectangle goes out enlarged, and only it. A window that has not drawn yet shows
// nothing until it does.
void NativeWindows::copyToNative(Shown& shown) {
  SDL_Surface* surface = SDL_GetWindowSurface(shown.native);
  const Framebuffer* pixels = windowSurface(shown.window);
  std::vector<SDL_Rect> copied;
  const POINT at = shown.clientInSurface;
  // The surfaces may lag behind a resize until the window draws again.
  const RECT drawn = pixels != nullptr ? offsetBy(pixels->bounds(), -at.x, -at.y) : RECT{};
  const int factor = scale_.factor;
  const RECT inNative =
      surface != nullptr ? RECT{0, 0, surface->w / factor, surface->h / factor} : RECT{};
  const RECT shared = intersection(drawn, inNative);
  for (const SDL_Rect& changed : shown.changed) {
    const RECT part = intersection(winRect(changed), shared);
    if (rectIsEmpty(part)) continue;
    const SDL_Rect onDesktop = scale_.toDesktop(sdlRect(part));
    copyEnlarged(pixels->pixels().data(), pixels->width(), offsetBy(part, at.x, at.y), factor,
                 surface, {onDesktop.x, onDesktop.y});
    copied.push_back(onDesktop);
  }
  shown.changed.clear();
  if (copied.empty()) return;
  SDL_UpdateWindowSurfaceRects(shown.native, copied.data(), int(copied.size()));
  // The icon goes up once the window's first picture is out: making it takes a few milliseconds.
  if (!std::exchange(shown.iconSet, true)) setIcon(shown.native, *findWindow(shown.window));
}

HWND NativeWindows::windowOf(Uint32 nativeId) const {
  for (const Shown& shown : shown_) {
    if (SDL_GetWindowID(shown.native) == nativeId) return shown.window;
  }
  return nullptr;
}

void NativeWindows::exposed(Uint32 nativeId) {
  if (Shown* shown = find(nativeId)) markAll(*shown);
}

void NativeWindows::moved(Uint32 nativeId, int clientLeft, int clientTop) {
  Shown* shown = find(nativeId);
  if (shown == nullptr) return;
  const int dx = clientLeft - shown->client.left;
  const int dy = clientTop - shown->client.top;
  if (dx == 0 && dy == 0) return;
  RECT outer;
  GetWindowRect(shown->window, &outer);
  shown->client = offsetBy(shown->client, dx, dy);
  SetWindowPos(shown->window, nullptr, outer.left + dx, outer.top + dy, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  markAll(*shown);
}

NativeWindows::Shown* NativeWindows::find(HWND window) {
  for (Shown& shown : shown_) {
    if (shown.window == window) return &shown;
  }
  return nullptr;
}

NativeWindows::Shown* NativeWindows::find(Uint32 nativeId) {
  for (Shown& shown : shown_) {
    if (SDL_GetWindowID(shown.native) == nativeId) return &shown;
  }
  return nullptr;
}

}  // namespace platform
