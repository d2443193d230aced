/*
 * Keeps device contexts in a process-wide handle table and implements the GDI calls that read or
 * change them. createDeviceContext converts the screen-coordinate origin and clip it is given into
 * coordinates on the surface of the window's top-level window. For a window it cannot find, the DC
 * has no surface and keeps screen coordinates. Each exported WINAPI function looks its HDC up with
 * findDeviceContext and returns the Windows failure value (null, zero or CLR_INVALID) for an
 * unknown handle. Drawing goes through fillInContext, which offsets by the DC origin and clips;
 * presentContext then reports the touched area to the host.
 */
#include "platform/gdi/device_context.h"

#include <memory>
#include <utility>

#include "platform/gdi/gdi_objects.h"
#include "platform/hosts/host.h"
#include "platform/process/handle_table.h"
#include "platform/windows/screen_composition.h"
#include "platform/windows/window_surfaces.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// A function-local static, so the table is built on first use whatever the order in which other
// files' statics are initialised.
HandleTable<DeviceContext, HDC>& table() {
  static HandleTable<DeviceContext, HDC> contexts(0x30010);
  return contexts;
}

}  // namespace

HDC createDeviceContext(HWND window, POINT origin, Region clip) {
  auto dc = std::make_unique<DeviceContext>();
  dc->window = window;
  dc->origin = origin;
  dc->clip = std::move(clip);
  Window* drawn = findWindow(window);
  // A window that is not found, or that has no top-level window, takes the screen branch below.
  if (Window* top = drawn == nullptr ? nullptr : topLevelOf(*drawn)) {
    const RECT outer = windowRectOnScreen(*top);
    dc->surfaceWindow = top->handle;
    dc->surface = &surfaceOf(*top);
    // From screen to surface coordinates. For example, origin (150, 120) in a top-level window
    // whose outer rectangle starts at (100, 100) becomes (50, 20). The clip moves by the same
    // amount and is then cut to the surface.
    dc->origin = {origin.x - outer.left, origin.y - outer.top};
    dc->clip.offset(-outer.left, -outer.top);
    dc->clip.intersect(dc->surface->bounds());
  } else {
    // Without a surface the clip stays in screen coordinates, limited to the host's screen.
    const SIZE screen = currentHost().screenSize();
    dc->clip.intersect({0, 0, screen.cx, screen.cy});
  }
  dc->font = defaultGuiFont();
  dc->brush = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  // The table takes ownership; the returned handle is what findDeviceContext and
  // deleteDeviceContext accept.
  return table().add(std::move(dc));
}

void deleteDeviceContext(HDC dc) {
  table().remove(dc);
}

DeviceContext* findDeviceContext(HDC dc) {
  return table().find(dc);
}

// A DC only records a font and a brush, so no other kind of object is ever reported as selected.
bool isSelectedInAnyDeviceContext(HGDIOBJ object) {
  return table().any(
      [&](const DeviceContext& dc) { return dc.font == object || dc.brush == object; });
}

FontFace& selectedFace(const DeviceContext& dc) {
  return faceOf(dc.font);
}

void fillInContext(const DeviceContext& dc, const RECT& area, COLORREF color) {
  // The screen DC has no surface, so filling it does nothing.
  if (dc.surface == nullptr) return;
  dc.surface->fill(dc.clip, offsetBy(area, dc.origin.x, dc.origin.y), color);
}

void presentContext(const DeviceContext& dc) {
  // Otherwise the host gets the bounding box of the clip, which covers every pixel fillInContext
  // could have touched.
  if (dc.surface == nullptr || dc.clip.empty()) return;
  currentHost().present(dc.surfaceWindow, dc.clip.bounds());
}

}  // namespace platform

using platform::findDeviceContext;

// Returns the handle that was in the same slot, so the caller can select it back later. A font
// replaces the font; any other known object replaces the brush.
HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h) {
  platform::DeviceContext* dc = findDeviceContext(hdc);
  const platform::GdiObject* object = platform::findGdiObject(h);
  if (dc == nullptr || object == nullptr) return nullptr;
  if (object->kind == platform::GdiObject::Kind::font) {
    return std::exchange(dc->font, static_cast<HFONT>(h));
  }
  return std::exchange(dc->brush, static_cast<HBRUSH>(h));
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color) {
  platform::DeviceContext* dc = findDeviceContext(hdc);
  if (dc == nullptr) return CLR_INVALID;
  // Only the low 24 bits (the RGB part) are kept, and the old colour is returned.
  return std::exchange(dc->textColor, color & 0xFFFFFF);
}

COLORREF WINAPI GetTextColor(HDC hdc) {
  const platform::DeviceContext* dc = findDeviceContext(hdc);
  return dc == nullptr ? CLR_INVALID : dc->textColor;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color) {
  platform::DeviceContext* dc = findDeviceContext(hdc);
  if (dc == nullptr) return CLR_INVALID;
  return std::exchange(dc->backgroundColor, color & 0xFFFFFF);
}

int WINAPI SetBkMode(HDC hdc, int mode) {
  platform::DeviceContext* dc = findDeviceContext(hdc);
  // Only the two Windows modes are accepted. Any other value leaves the mode unchanged and returns
  // 0, the failure value.
  if (dc == nullptr || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(dc->backgroundMode, mode);
}

int WINAPI GetBkMode(HDC hdc) {
  const platform::DeviceContext* dc = findDeviceContext(hdc);
  return dc == nullptr ? 0 : dc->backgroundMode;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
  const platform::DeviceContext* dc = findDeviceContext(hdc);
  if (dc == nullptr) return CLR_INVALID;
  // The point moves into surface (or screen) coordinates before the clip test, so a point outside
  // the clip reads as CLR_INVALID.
  const int atX = dc->origin.x + x;
  const int atY = dc->origin.y + y;
  if (!dc->clip.contains(atX, atY)) return CLR_INVALID;
  // The screen DC reads what the screen shows.
  if (dc->surface == nullptr) return platform::screenPixel(atX, atY);
  return platform::colorrefFromPixel(dc->surface->pixel(atX, atY));
}

int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr) {
  const platform::DeviceContext* dc = findDeviceContext(hDC);
  // A system colour index plus one may stand for its brush, as in a class background.
  if (reinterpret_cast<UINT_PTR>(hbr) <= COLOR_MENUBAR + 1 && hbr != nullptr) {
    // For example, (HBRUSH)(COLOR_WINDOW + 1) becomes the system brush of COLOR_WINDOW.
    hbr = GetSysColorBrush(int(reinterpret_cast<UINT_PTR>(hbr)) - 1);
  }
  const platform::GdiObject* brush = platform::findGdiObject(hbr);
  if (dc == nullptr || lprc == nullptr || brush == nullptr ||
      brush->kind != platform::GdiObject::Kind::brush) {
    return 0;
  }
  // A hollow brush draws nothing, but the call still succeeds.
  if (!brush->hollow) platform::fillInContext(*dc, *lprc, brush->color);
  return 1;
}
