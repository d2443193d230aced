#pragma once

#include <windows.h>

#include "platform/framebuffer.h"
#include "platform/region.h"

namespace platform {

class FontFace;

// A drawing surface on the screen: where its (0, 0) lies, which screen pixels it may touch, and
// the selected objects and text settings.
struct DeviceContext {
  HWND window = nullptr;
  POINT origin{};  // Screen position of the DC's (0, 0).
  Region clip;     // In screen coordinates.
  HFONT font = nullptr;
  HBRUSH brush = nullptr;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF backgroundColor = RGB(255, 255, 255);
  int backgroundMode = OPAQUE;
};

HDC createDeviceContext(HWND window, POINT origin, Region clip);
void deleteDeviceContext(HDC dc);
// The context behind a handle, or null.
DeviceContext* findDeviceContext(HDC dc);
bool isSelectedInAnyDeviceContext(HGDIOBJ object);

Framebuffer& screen();
FontFace& selectedFace(const DeviceContext& dc);
// Fills a rectangle given in the DC's coordinates, clipped to the DC.
void fillInContext(const DeviceContext& dc, const RECT& area, COLORREF color);
// Tells the host which part of the screen the DC may have changed.
void presentContext(const DeviceContext& dc);

}  // namespace platform
