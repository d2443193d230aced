#include "frontend/main_window_procedure.h"

#include "frontend/focus_restore.h"
#include "frontend/notification_routing.h"

namespace {

void paintBackground(HWND window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  FillRect(dc, &paint.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
  EndPaint(window, &paint);
}

}  // namespace

bool registerMainWindowClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = mainWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = mainWindowClassName;
  return RegisterClassExA(&windowClass) != 0;
}

// Closing asks nothing: the window goes with its controls, and once it is gone the program
// quits. A log-off is always agreed to. The focus that the window receives on activation is
// passed on to one of its controls.
LRESULT CALLBACK mainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  bool routed = false;
  const LRESULT result = routeControlMessage(message, wParam, lParam, routed);
  if (routed) return result;
  switch (message) {
    case WM_PAINT:
      paintBackground(window);
      return 0;
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_NCDESTROY:
      PostQuitMessage(0);
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) rememberFocus(window);
      return DefWindowProcA(window, message, wParam, lParam);
    case WM_SETFOCUS:
      restoreFocus(window);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}
