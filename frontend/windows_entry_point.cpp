// The program's entry on Windows: a GUI program, which takes nothing from its command line.
#include "frontend/program.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  runProgram(instance);
}
