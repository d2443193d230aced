#pragma once

#include <string>

#include <windows.h>

namespace platform {

// A registered window class. Class names compare without regard to ASCII case, as on Windows.
struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC procedure = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  ATOM atom = 0;
};

// The class by name or by atom (a name given as MAKEINTRESOURCEA), or null.
const WindowClass* findWindowClass(LPCSTR nameOrAtom);

// Registers the system classes "EDIT" and "BUTTON" once, before the first window is created.
void registerSystemClasses();

}  // namespace platform
