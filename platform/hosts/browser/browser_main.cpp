// The program's entry in the page. As a Windows C runtime does, it gets the process ready and
// calls the program's WinMain; here that means taking over the page first. The page's script
// has unpacked the font before this runs, and shows that the program ended when it exits.
#include <windows.h>

#include "platform/hosts/browser/browser_host.h"

// The program's entry, as Windows declares it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

int main() {
  platform::installBrowserHost();
  char commandLine[] = "";
  ExitProcess(UINT(WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT)));
}
