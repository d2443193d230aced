#pragma once

#include <windows.h>

#include "platform/pixels/framebuffer.h"
#include "platform/pixels/region.h"

namespace platform {

class FontFace;

// Where a DC draws: the surface of a top-level window, where in it the DC's (0, 0) lies and
// which of its pixels the DC may touch, and the selected objects and text settings. The screen's
// DC has no surface: it reads what the screen shows and draws nothing.
struct DeviceContext {
  HWND window = nullptr;
  HWND surfaceWindow = nullptr;    // The top-level window the surface belongs to.
  Framebuffer* surface = nullptr;  // Null for the screen.
  POINT origin{};                  // Position of the DC's (0, 0) on the surface (or screen).
  Region clip;                     // In surface (or screen) coordinates.
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF backgroundColor = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
};

// A DC for a window. origin and clip are given in screen coordinates and kept in those of the
// surface of the window's top-level window.
HDC createDeviceContext(HWND window, POINT origin, Region clip);
void deleteDeviceContext(HDC dc);
// The context behind a handle, or null.
DeviceContext* findDeviceContext(HDC dc);
bool isSelectedInAnyDeviceContext(HGDIOBJ object);

FontFace& selectedFace(const DeviceContext& dc);
// Fills a rectangle given in the DC's coordinates, clipped to the DC.
void fillInContext(const DeviceContext& dc, const RECT& area, COLORREF color);
// Tells the host which part of its surface the DC may have changed.
void presentContext(const DeviceContext& dc);

}  // namespace platform
