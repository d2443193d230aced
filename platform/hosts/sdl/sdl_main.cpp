// The program's entry on a Linux desktop: the same program, its window shown through SDL2.
#include <cstdio>
#include <string>

#include "frontend/program.h"
#include "platform/gdi/font_face.h"
#include "platform/hosts/sdl/sdl_host.h"

// The window needs a desktop. Without one there is no window to build, and the program ends as
// it does when its window cannot be built, saying where it can run instead.
int main() {
  // The fonts are looked up by another process while SDL connects to the desktop.
  platform::FontFace::startLoadingDefaultGuiFace();
  std::string why;
  if (!platform::installSdlHost(why)) {
    std::fprintf(stderr,
                 "alcohol75: no desktop display (%s); run it on a desktop, under xvfb-run, "
                 "or use alcohol75-calc\n",
                 why.c_str());
    ExitProcess(UINT(-1));
  }
  // Without the fonts the window would come up with blank texts and nobody would know why.
  if (const std::string advice = platform::missingFontAdvice(); !advice.empty()) {
    std::fprintf(stderr, "alcohol75: %s\n", advice.c_str());
  }
  runProgram(GetModuleHandleA(nullptr));
}
