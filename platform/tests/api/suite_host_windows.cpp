// The suite on Windows: its input is SendInput, as a keyboard and a mouse deliver it.
#include "suite_host.h"

#include "tools/drive/send_input.h"

// Wine's ntdll exports its version; Windows' does not.
bool runningOnWine() {
  const HMODULE ntdll = GetModuleHandleA("ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

void pressKey(BYTE virtualKey) {
  sendKeyInput(virtualKey, 0);
}

void releaseKey(BYTE virtualKey) {
  sendKeyInput(virtualKey, KEYEVENTF_KEYUP);
}

void pressMouseButton(POINT screen) {
  sendMouseInput(screen, MOUSEEVENTF_LEFTDOWN);
}

void releaseMouseButton(POINT screen) {
  sendMouseInput(screen, MOUSEEVENTF_LEFTUP);
}
