/*
 * Shared helpers for the front end's own window classes, and for turning stored layout colours
 * into real ones. kButtonFaceColor is replaced by the system button-face colour read at the time
 * of each call.
 */
#include "frontend/own_windows.h"

#include "frontend/main_window_layout.h"

bool registerOwnClass(HINSTANCE instance, const char* className, WNDPROC procedure) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  // A class that is already registered counts as success and keeps its existing procedure.
  if (GetClassInfoExA(instance, className, &existing)) return true;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = procedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = className;
  return RegisterClassExA(&windowClass) != 0;
}

COLORREF realColor(std::uint32_t stored) {
  return stored == kButtonFaceColor ? GetSysColor(COLOR_BTNFACE) : COLORREF(stored);
}

void fillWithStoredColor(HDC dc, const RECT& area, std::uint32_t stored) {
  if (stored == kButtonFaceColor) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // A temporary brush for each fill, deleted at once; the system brush above comes from
  // GetSysColorBrush and is never deleted.
  const HBRUSH brush = CreateSolidBrush(COLORREF(stored));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}
