// The program's entry: a Windows GUI program, which takes nothing from its command line.
#include "frontend/program.h"

#ifdef _WIN32
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  runProgram(instance);
}
#else
#include <cstdio>
#include <string>

#include "platform/sdl/sdl_host.h"

// Elsewhere the window needs a desktop. Without one there is no window to build, and the program
// ends as it does when its window cannot be built, saying where it can run instead.
int main() {
  std::string why;
  if (!platform::installSdlHost(why)) {
    std::fprintf(stderr,
                 "alcohol75: no desktop display (%s); run it on a desktop, under xvfb-run, "
                 "or use alcohol75-calc\n",
                 why.c_str());
    ExitProcess(UINT(-1));
  }
  runProgram(GetModuleHandleA(nullptr));
}
#endif
