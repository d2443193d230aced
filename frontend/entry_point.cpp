// The program's entry: a Windows GUI program, which takes nothing from its command line.
#include "frontend/program.h"

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  runProgram(instance);
}
#else
int main() {
  runProgram(GetModuleHandleA(nullptr));
}
#endif
