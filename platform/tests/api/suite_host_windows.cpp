// The suite on Windows: its input is SendInput, as a keyboard and a mouse deliver it.
#include "suite_host.h"

namespace {

void sendKey(BYTE virtualKey, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = WORD(MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = flags;
  SendInput(1, &input, sizeof(input));
}

// The normalised absolute coordinate that the system maps back onto exactly this pixel.
LONG normalised(LONG pixel, int screenSize) {
  return LONG((LONGLONG(pixel) * 65536 + screenSize - 1) / screenSize);
}

void sendMouse(POINT screen, DWORD button) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = normalised(screen.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = normalised(screen.y, GetSystemMetrics(SM_CYSCREEN));
  input.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
  SendInput(1, &input, sizeof(input));
}

}  // namespace

// Wine's ntdll exports its version; Windows' does not.
bool runningOnWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void pressKey(BYTE virtualKey) {
  sendKey(virtualKey, 0);
}

void releaseKey(BYTE virtualKey) {
  sendKey(virtualKey, KEYEVENTF_KEYUP);
}

void pressMouseButton(POINT screen) {
  sendMouse(screen, MOUSEEVENTF_LEFTDOWN);
}

void releaseMouseButton(POINT screen) {
  sendMouse(screen, MOUSEEVENTF_LEFTUP);
}
