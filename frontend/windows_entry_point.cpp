// The program's entry, a Windows GUI program's, which takes nothing from its command line. Off
// Windows the desktop host's main() calls it, as the C runtime does on Windows.
#include "frontend/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  runProgram(instance);
}
