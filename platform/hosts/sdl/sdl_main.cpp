// The process's entry on a Linux desktop. As a Windows C runtime does, it gets the process ready
// and calls the program's WinMain; here that means opening the SDL2 desktop host first.
#include <cstdio>
#include <string>

#include <windows.h>

#include "charset/message_text.h"
#include "platform/gdi/font_face.h"
#include "platform/hosts/sdl/sdl_host.h"
#include "platform/process/standard_descriptors.h"

// The desktop's reason can hold what the environment says (a display's or a driver's name).
constexpr std::size_t kLongestReason = 80;

// The program's entry, as Windows declares it.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show);

// The window needs a desktop. Without one there is no window to build, and the program ends as
// it does when its window cannot be built, saying where it can run instead.
int main() {
  platform::holdStandardDescriptors();
  // The fonts are looked up by another process while SDL connects to the desktop.
  platform::FontFace::startLoadingDefaultGuiFace();
  std::string why;
  if (!platform::installSdlHost(why)) {
    std::fprintf(stderr,
                 "alcohol75: no desktop display (%s); run it on a desktop, under xvfb-run, "
                 "or use alcohol75-calc\n",
                 charset::printableForMessage(why, kLongestReason).c_str());
    ExitProcess(UINT(-1));
  }
  // Without the fonts the window would come up with blank texts and nobody would know why.
  if (const std::string advice = platform::missingFontAdvice(); !advice.empty()) {
    std::fprintf(stderr, "alcohol75: %s\n", advice.c_str());
  }
  char commandLine[] = "";
  ExitProcess(UINT(WinMain(GetModuleHandleA(nullptr), nullptr, commandLine, SW_SHOWDEFAULT)));
}
