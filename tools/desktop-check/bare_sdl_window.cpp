// bare-sdl-window: the least an SDL2 program does to show a window, as the yardstick for
// alcohol75's start-up, keystrokes and memory. One window with a software surface, set up as the
// desktop host sets up SDL, filled with the button face grey; each key press swaps the colour of
// a small rectangle and presents it (with --whole, presents the whole surface). Esc or closing
// the window ends it.
//
// Usage: bare-sdl-window [--size WIDTHxHEIGHT] [--whole]
// The default size is alcohol75's main window's client area.
#include <SDL.h>

#include "platform/hosts/sdl/x11_errors.h"

#include <cstdio>
#include <cstring>

namespace {

struct Options {
  int width = 529;
  int height = 296;
  bool presentWhole = false;
};

// The button face grey, RGB(240, 240, 240), as the program's window is filled.
constexpr Uint8 kButtonFaceLevel = 240;

bool parseOptions(int argc, char** argv, Options& options) {
  for (int index = 1; index < argc; ++index) {
    if (std::strcmp(argv[index], "--whole") == 0) {
      options.presentWhole = true;
    } else if (std::strcmp(argv[index], "--size") == 0 && index + 1 < argc) {
      if (std::sscanf(argv[++index], "%dx%d", &options.width, &options.height) != 2 ||
          options.width <= 0 || options.height <= 0) {
        return false;
      }
    } else {
      return false;
    }
  }
  return true;
}

// The same choices as the desktop host's, so that the comparison is of like with like: no
// OpenGL, signals end the process, and only the X11 driver is tried when DISPLAY names one.
void configureSdl() {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* display = SDL_getenv("DISPLAY");
  const char* driver = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == nullptr || *driver == '\0') && display != nullptr && *display != '\0') {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  }
}

// Where the keys show, in alcohol75's window: its volume box; cut to smaller windows.
SDL_Rect changingArea(const SDL_Surface& surface) {
  const SDL_Rect volumeBox{381, 165, 58, 20};
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  SDL_Rect area{0, 0, 0, 0};
  SDL_IntersectRect(&volumeBox, &whole, &area);
  return area;
}

void fill(SDL_Surface* surface, const SDL_Rect* area, Uint8 level) {
  SDL_FillRect(surface, area, SDL_MapRGB(surface->format, level, level, level));
}

// Paints the whole window and shows it.
void presentAll(SDL_Window* window, Uint8 areaLevel) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  fill(surface, nullptr, kButtonFaceLevel);
  const SDL_Rect area = changingArea(*surface);
  fill(surface, &area, areaLevel);
  SDL_UpdateWindowSurface(window);
}

void presentKey(SDL_Window* window, Uint8 areaLevel, bool presentWhole) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (surface == nullptr) return;
  const SDL_Rect area = changingArea(*surface);
  fill(surface, &area, areaLevel);
  if (presentWhole) {
    SDL_UpdateWindowSurface(window);
  } else {
    SDL_UpdateWindowSurfaceRects(window, &area, 1);
  }
}

bool endsProgram(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return true;
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) return true;
  return event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: bare-sdl-window [--size WIDTHxHEIGHT] [--whole]\n");
    return 2;
  }
  configureSdl();
  // As the desktop host does: SDL's wake-up message to a window destroyed at Esc must not end
  // the program with status 1.
  platform::ignoreErrorsForClosedWindows();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare-sdl-window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare-sdl-window", SDL_WINDOWPOS_UNDEFINED,
                                        SDL_WINDOWPOS_UNDEFINED, options.width, options.height, 0);
  if (window == nullptr) {
    std::fprintf(stderr, "bare-sdl-window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  Uint8 areaLevel = kButtonFaceLevel;
  presentAll(window, areaLevel);
  SDL_Event event;
  while (SDL_WaitEvent(&event) != 0 && !endsProgram(event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
      presentAll(window, areaLevel);
    } else if (event.type == SDL_KEYDOWN) {
      // Black and white in turn, so that every key changes the pixels.
      areaLevel = areaLevel == 0 ? 255 : 0;
      presentKey(window, areaLevel, options.presentWhole);
    }
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
