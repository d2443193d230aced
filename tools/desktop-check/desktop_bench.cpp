// desktop-bench: measures a desktop program under an X server, from outside, the way a user sees
// it: the time from exec to its window's first complete picture, the time from a key press to the
// first changed pixels, and its peak memory. The run_bench.sh script runs it for alcohol75 and
// for xcalc under the same private X server.
//
// Usage: desktop-bench [--click X,Y] [--keys KEYSYM,...] [--watch X,Y,W,H] -- PROGRAM [ARGS...]
// The click (window coordinates) is made before the keys, to put the focus where they go. Each
// key is pressed and released in turn, cycling through the list, 20 times in all. After a key
// only the watched part of the window is looked at (all of it by default): every look makes the
// X server copy pixels, which delays the program's own drawing, the more the larger the area.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int clickX = -1;
  int clickY = -1;
  int watch[4] = {0, 0, 0, 0};
  std::vector<std::string> keys;
  char** command = nullptr;
};

struct Area {
  int x = 0, y = 0;
  unsigned width = 0, height = 0;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::size_t pictureHash(Display* display, const Area& area) {
  XImage* image = XGetImage(display, DefaultRootWindow(display), area.x, area.y, area.width,
                            area.height, AllPlanes, ZPixmap);
  if (image == nullptr) return 0;
  const std::size_t hash = std::hash<std::string_view>{}(
      std::string_view(image->data, std::size_t(image->bytes_per_line) * area.height));
  XDestroyImage(image);
  return hash;
}

pid_t launch(char** command) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  return child;
}

// The first top-level window mapped after the start, and where it lies on the screen.
Area waitForMappedWindow(Display* display, Window& mapped) {
  XEvent event;
  do {
    XNextEvent(display, &event);
  } while (event.type != MapNotify || event.xmap.override_redirect);
  mapped = event.xmap.window;
  XWindowAttributes attributes;
  XGetWindowAttributes(display, mapped, &attributes);
  Area area{attributes.x, attributes.y, unsigned(attributes.width), unsigned(attributes.height)};
  return area;
}

// Samples the window's picture for a while; the first complete paint is the earliest sample
// from which on the picture no longer changes.
double firstCompletePaint(Display* display, const Area& area, Clock::time_point start) {
  std::vector<std::pair<double, std::size_t>> samples;
  const double sampleUntil = millisecondsSince(start) + 1500;
  while (millisecondsSince(start) < sampleUntil) {
    samples.emplace_back(millisecondsSince(start), pictureHash(display, area));
  }
  std::printf("(one look at the window's pixels takes %.2f ms: the resolution of these times)\n",
              1500.0 / double(samples.size()));
  const std::size_t last = samples.back().second;
  double settled = samples.back().first;
  for (auto sample = samples.rbegin(); sample != samples.rend() && sample->second == last;
       ++sample) {
    settled = sample->first;
  }
  return settled;
}

double keyToPixels(Display* display, const Area& area, const std::string& key) {
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
  const std::size_t before = pictureHash(display, area);
  const Clock::time_point pressed = Clock::now();
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  XFlush(display);
  while (pictureHash(display, area) == before) {
    if (millisecondsSince(pressed) > 2000) return -1;
  }
  return millisecondsSince(pressed);
}

void click(Display* display, const Area& area, int x, int y) {
  XTestFakeMotionEvent(display, -1, area.x + x, area.y + y, 0);
  XTestFakeButtonEvent(display, 1, True, 0);
  XTestFakeButtonEvent(display, 1, False, 0);
  XSync(display, False);
}

std::string peakMemory(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return line.substr(6);
  }
  return "unknown";
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string option = argv[index];
    if (option == "--click" && index + 1 < argc) {
      if (std::sscanf(argv[++index], "%d,%d", &options.clickX, &options.clickY) != 2) return false;
    } else if (option == "--watch" && index + 1 < argc) {
      if (std::sscanf(argv[++index], "%d,%d,%d,%d", &options.watch[0], &options.watch[1],
                      &options.watch[2], &options.watch[3]) != 4) {
        return false;
      }
    } else if (option == "--keys" && index + 1 < argc) {
      std::stringstream list(argv[++index]);
      for (std::string key; std::getline(list, key, ',');) options.keys.push_back(key);
    } else if (option == "--" && index + 1 < argc) {
      options.command = argv + index + 1;
      return true;
    } else {
      return false;
    }
  }
  return false;
}

void measureKeys(Display* display, const Area& area, Window window, const Options& options) {
  if (options.keys.empty()) return;
  if (options.clickX >= 0) click(display, area, options.clickX, options.clickY);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  usleep(300000);
  Area watched = area;
  if (options.watch[2] > 0 && options.watch[3] > 0) {
    watched = {area.x + options.watch[0], area.y + options.watch[1], unsigned(options.watch[2]),
               unsigned(options.watch[3])};
  }
  std::vector<double> times;
  int unchanged = 0;
  for (int press = 0; press < 20; ++press) {
    const double time = keyToPixels(display, watched, options.keys[press % options.keys.size()]);
    if (time < 0) {
      ++unchanged;
    } else {
      times.push_back(time);
    }
    usleep(50000);
  }
  if (times.empty()) {
    std::printf("key to changed pixels: no key changed the picture\n");
    return;
  }
  std::sort(times.begin(), times.end());
  std::printf(
      "key to changed pixels: median %.2f ms, best %.2f ms, worst %.2f ms "
      "(%zu keys; %d changed nothing within 2 s)\n",
      times[times.size() / 2], times.front(), times.back(), times.size(), unchanged);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: desktop-bench [--click X,Y] [--keys K,...] [--watch X,Y,W,H] -- "
                 "PROGRAM...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "desktop-bench: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);
  const Clock::time_point start = Clock::now();
  const pid_t program = launch(options.command);
  Window window = 0;
  const Area area = waitForMappedWindow(display, window);
  const double mapped = millisecondsSince(start);
  const double painted = firstCompletePaint(display, area, start);
  std::printf("%s: window %ux%u mapped after %.1f ms, first complete paint after %.1f ms\n",
              options.command[0], area.width, area.height, mapped, painted);
  measureKeys(display, area, window, options);
  std::printf("peak memory (VmHWM):%s\n", peakMemory(program).c_str());
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  XCloseDisplay(display);
}
