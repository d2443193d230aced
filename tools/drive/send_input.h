#pragma once

// One key or mouse event into Windows' input queue, as a keyboard or a mouse delivers it: for the
// driver's Windows program and the API test suite's Windows build.
#include <windows.h>

// Keys of the extended block (the arrows and the editing keys beside them) carry the extended
// flag, as a real keyboard reports them.
inline bool isExtendedKey(BYTE key) {
  switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_HOME:
    case VK_END:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_INSERT:
    case VK_DELETE:
      return true;
    default:
      return false;
  }
}

// `flags` is 0 for a press, KEYEVENTF_KEYUP for a release.
inline void sendKeyInput(BYTE key, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = WORD(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags | (isExtendedKey(key) ? KEYEVENTF_EXTENDEDKEY : 0);
  SendInput(1, &input, sizeof(input));
}

// The normalised absolute coordinate that the system maps back onto exactly this pixel.
inline LONG normalisedCoordinate(LONG pixel, int screenSize) {
  return LONG((LONGLONG(pixel) * 65536 + screenSize - 1) / screenSize);
}

// The pointer moves to the screen point, and `button` (MOUSEEVENTF_LEFTDOWN, ...) acts there.
inline void sendMouseInput(POINT screen, DWORD button) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = normalisedCoordinate(screen.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = normalisedCoordinate(screen.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
  SendInput(1, &input, sizeof(input));
}
