/*
 * Helpers shared by the window tests. useFreshScreen installs a new headless host, empties the
 * notification list and registers the recording class the first time it runs, so it must be called
 * before createPainted. createPainted stores the window's colour in GWLP_USERDATA, and the
 * procedure reads it back at WM_PAINT. screenPixel reads the composed screen through the desktop
 * DC.
 */
#pragma once

#include <memory>
#include <vector>

#include <windows.h>

#include "platform/hosts/headless_host.h"

// A fresh 1024 × 768 headless screen and a test window class whose procedure records the
// WM_COMMAND notifications it receives and paints its client area in one colour.
struct Notification {
  // The control handle, taken from WM_COMMAND's lParam.
  HWND from;
  // The notification code, the high word of wParam.
  WORD code;
};

inline std::vector<Notification>& receivedNotifications() {
  static std::vector<Notification> received;
  return received;
}

inline LRESULT CALLBACK recordingWindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  if (message == WM_COMMAND) {
    receivedNotifications().push_back({reinterpret_cast<HWND>(lParam), HIWORD(wParam)});
    return 0;
  }
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // The colour comes from GWLP_USERDATA; a paint that arrives before createPainted stores the
    // colour uses 0, which is black.
    const HBRUSH brush = CreateSolidBrush(COLORREF(GetWindowLongPtrA(window, GWLP_USERDATA)));
    FillRect(dc, &paint.rcPaint, brush);
    DeleteObject(brush);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

inline void useFreshScreen(int width = 1024, int height = 768) {
  platform::installHost(std::make_unique<platform::HeadlessHost>(width, height));
  receivedNotifications().clear();
  // The static initializer runs once per process. Later calls replace the host but reuse the class
  // registered the first time.
  static const bool registered = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = recordingWindowProc;
    windowClass.lpszClassName = "RecordingWindow";
    return RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
}

// A window of the recording class painted in `color`.
inline HWND createPainted(HWND parent, DWORD style, RECT place, COLORREF color, int id = 0) {
  const HWND window = CreateWindowExA(0, "RecordingWindow", "", style, place.left, place.top,
                                      place.right - place.left, place.bottom - place.top, parent,
                                      reinterpret_cast<HMENU>(INT_PTR(id)), nullptr, nullptr);
  SetWindowLongPtrA(window, GWLP_USERDATA, LONG_PTR(color));
  return window;
}

inline COLORREF screenPixel(int x, int y) {
  // The desktop DC reads the composed screen, so whatever window is on top at that point decides
  // the colour.
  const HDC dc = GetDC(nullptr);
  const COLORREF color = GetPixel(dc, x, y);
  ReleaseDC(nullptr, dc);
  return color;
}
