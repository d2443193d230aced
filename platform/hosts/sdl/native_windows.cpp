#include "platform/hosts/sdl/native_windows.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/hosts/host.h"
#include "platform/hosts/host_text.h"
#include "platform/hosts/sdl/scaled_copy.h"
#include "platform/hosts/sdl/x11_titles.h"

namespace platform {
namespace {

// More separate rectangles than this are sent as the one rectangle around them.
constexpr std::size_t kChangedRectLimit = 8;

RECT shifted(RECT rect, int dx, int dy) {
  OffsetRect(&rect, dx, dy);
  return rect;
}

RECT overlap(const RECT& a, const RECT& b) {
  RECT result;
  IntersectRect(&result, &a, &b);
  return result;
}

RECT enclosing(const RECT& a, const RECT& b) {
  RECT result;
  UnionRect(&result, &a, &b);
  return result;
}

RECT clientOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{};
  ClientToScreen(window, &origin);
  return shifted(client, origin.x, origin.y);
}

RECT sizeOf(const RECT& rect) {
  return {0, 0, rect.right - rect.left, rect.bottom - rect.top};
}

// The surface is as large as the window rectangle, so the client area starts in it where it
// starts inside that rectangle.
POINT clientInSurface(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT origin{};
  ClientToScreen(window, &origin);
  return {origin.x - outer.left, origin.y - outer.top};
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

void setIcon(SDL_Window* native, HWND window) {
  std::optional<IconPicture> icon = windowIconPicture(window);
  if (!icon) return;
  SDL_Surface* picture =
      SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32,
                                         icon->width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (picture == nullptr) return;
  SDL_SetWindowIcon(native, picture);
  SDL_FreeSurface(picture);
}

// Top-level windows are children of the desktop, which is always visible.
bool isShownTopLevel(HWND window) {
  return IsWindowVisible(window) != FALSE;
}

// The top-level windows from the bottom of the z-order up.
std::vector<HWND> topLevelWindowsFromBottom() {
  std::vector<HWND> windows;
  const HWND top = GetWindow(GetDesktopWindow(), GW_CHILD);
  for (HWND window = top != nullptr ? GetWindow(top, GW_HWNDLAST) : nullptr; window != nullptr;
       window = GetWindow(window, GW_HWNDPREV)) {
    windows.push_back(window);
  }
  return windows;
}

}  // namespace

NativeWindows::~NativeWindows() {
  for (Shown& shown : shown_) SDL_DestroyWindow(shown.native);
}

bool NativeWindows::stillShown(const Shown& shown) {
  return isShownTopLevel(shown.window);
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
  for (const HWND window : topLevelWindowsFromBottom()) {
    if (isShownTopLevel(window) && find(window) == nullptr) open(window);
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

void NativeWindows::open(HWND window) {
  const HWND owner = GetWindow(window, GW_OWNER);
  Shown shown;
  shown.window = window;
  shown.client = clientOnScreen(window);
  shown.clientInSurface = clientInSurface(window);
  shown.gbkTitle = gbkTitleOf(window);
  shown.title = desktopTextOf(shown.gbkTitle);
  const RECT& client = shown.client;
  // As on Windows, only windows without an owner appear in the taskbar.
  const Uint32 flags = SDL_WINDOW_HIDDEN | (owner != nullptr ? SDL_WINDOW_SKIP_TASKBAR : 0);
  shown.native = SDL_CreateWindow(
      shown.title.c_str(), scale_.toDesktop(client.left), scale_.toDesktop(client.top),
      scale_.toDesktop(std::max(1, int(client.right - client.left))),
      scale_.toDesktop(std::max(1, int(client.bottom - client.top))), flags);
  // Without a native window ours stays unseen; nothing better can be done about it.
  if (shown.native == nullptr) return;
  setX11Title(shown.native, shown.title);
  // An owned window whose owner is disabled is modal to it, as the message box is.
  if (owner != nullptr && !IsWindowEnabled(owner)) {
    if (const Shown* shownOwner = find(owner)) {
      SDL_SetWindowModalFor(shown.native, shownOwner->native);
    }
  }
  SDL_ShowWindow(shown.native);
  markAll(shown);
  shown_.push_back(std::move(shown));
}

void NativeWindows::update(Shown& shown) {
  std::string gbkTitle = gbkTitleOf(shown.window);
  if (gbkTitle != shown.gbkTitle) {
    shown.gbkTitle = std::move(gbkTitle);
    shown.title = desktopTextOf(shown.gbkTitle);
    SDL_SetWindowTitle(shown.native, shown.title.c_str());
    setX11Title(shown.native, shown.title);
  }
  const RECT client = clientOnScreen(shown.window);
  shown.clientInSurface = clientInSurface(shown.window);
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
  if (!IsRectEmpty(&whole)) shown.changed.push_back(sdlRect(whole));
}

void NativeWindows::markChanged(HWND topLevel, const RECT& area) {
  Shown* shown = find(topLevel);
  if (shown == nullptr) return;
  const POINT at = shown->clientInSurface;
  RECT inClient = overlap(shifted(area, -at.x, -at.y), sizeOf(shown->client));
  if (IsRectEmpty(&inClient)) return;
  // A control often draws the same part more than once for one key (its text, then its caret).
  for (const SDL_Rect& earlier : shown->changed) {
    const RECT before = winRect(earlier);
    if (sameRect(overlap(before, inClient), inClient)) return;
  }
  if (shown->changed.size() >= kChangedRectLimit) {
    for (const SDL_Rect& earlier : shown->changed) {
      inClient = enclosing(inClient, winRect(earlier));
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
  const RECT drawn = pixels != nullptr ? shifted(pixels->bounds(), -at.x, -at.y) : RECT{};
  const int factor = scale_.factor;
  const RECT inNative =
      surface != nullptr ? RECT{0, 0, surface->w / factor, surface->h / factor} : RECT{};
  const RECT shared = overlap(drawn, inNative);
  for (const SDL_Rect& changed : shown.changed) {
    const RECT part = overlap(winRect(changed), shared);
    if (IsRectEmpty(&part)) continue;
    const SDL_Rect onDesktop = scale_.toDesktop(sdlRect(part));
    copyEnlarged(pixels->pixels().data(), pixels->width(), shifted(part, at.x, at.y), factor,
                 surface, {onDesktop.x, onDesktop.y});
    copied.push_back(onDesktop);
  }
  shown.changed.clear();
  if (copied.empty()) return;
  SDL_UpdateWindowSurfaceRects(shown.native, copied.data(), int(copied.size()));
  // The icon goes up once the window's first picture is out: making it takes a few milliseconds.
  if (!std::exchange(shown.iconSet, true)) setIcon(shown.native, shown.window);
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
  shown->client = shifted(shown->client, dx, dy);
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
