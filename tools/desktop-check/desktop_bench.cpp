// desktop-bench: measures a desktop program under an X server, from outside, the way a user sees
// it: the time from exec to its window's first complete picture and the CPU time the program
// spent until then, the time from a key press to the first changed pixels, and its peak memory
// once the keys are done. It launches the program a number of times and prints each launch and
// the medians; the peer_bench.sh script runs it for alcohol75, a bare SDL2 window and xcalc.
//
// Usage: desktop-bench [--launches N] [--click X,Y] [--keys KEYSYM,...] [--watch X,Y,W,H]
//                      -- PROGRAM [ARGS...]
// The click (window coordinates) is made before the keys, to put the focus where they go. Each
// key is pressed and released in turn, cycling through the list, 20 times per launch. After a
// key only the watched part of the window is looked at (all of it by default): every look makes
// the X server copy pixels, which delays the program's own drawing, the more the larger the area.
// The last line sums up the medians for scripts: "summary window=WxH paint_ms= cpu_ms= key_ms=
// peak_kib=" (key_ms is -1 without keys).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int launches = 1;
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

// What one launch measured; times in milliseconds.
struct Launch {
  Area window;
  double mapped = 0;
  double painted = 0;
  double cpuToPaint = 0;
  double lookTime = 0;
  std::vector<double> keyTimes;
  int unchangedKeys = 0;
  long peakKib = -1;
};

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  if (values.empty()) return -1;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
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

// The CPU time, user and system, that all threads of the process have used so far: the
// kernel's own nanosecond count, finer than the clock ticks of /proc/PID/stat. -1 once it ended.
double cpuMilliseconds(pid_t process) {
  clockid_t processClock;
  timespec used{};
  if (clock_getcpuclockid(process, &processClock) != 0 || clock_gettime(processClock, &used) != 0) {
    return -1;
  }
  return double(used.tv_sec) * 1000 + double(used.tv_nsec) / 1e6;
}

// The first top-level window mapped after the start, and where it lies on the screen; false when
// the program ends or shows nothing within ten seconds.
bool waitForMappedWindow(Display* display, pid_t program, Window& mapped, Area& area) {
  const Clock::time_point start = Clock::now();
  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type != MapNotify || event.xmap.override_redirect) continue;
      mapped = event.xmap.window;
      XWindowAttributes attributes;
      XGetWindowAttributes(display, mapped, &attributes);
      area = {attributes.x, attributes.y, unsigned(attributes.width), unsigned(attributes.height)};
      return true;
    }
    if (waitpid(program, nullptr, WNOHANG) == program || millisecondsSince(start) > 10000) {
      return false;
    }
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, 20);
  }
}

// Samples the window's picture for a while; the first complete paint is the earliest sample
// from which on the picture no longer changes. The program's CPU time is read with each sample.
void firstCompletePaint(Display* display, pid_t program, Clock::time_point start, Launch& result) {
  struct Sample {
    double time;
    double cpu;
    std::size_t picture;
  };
  std::vector<Sample> samples;
  const double sampleUntil = millisecondsSince(start) + 1500;
  while (millisecondsSince(start) < sampleUntil) {
    Sample sample{millisecondsSince(start), cpuMilliseconds(program), 0};
    sample.picture = pictureHash(display, result.window);
    samples.push_back(sample);
  }
  result.lookTime = 1500.0 / double(samples.size());
  auto settled = samples.rbegin();
  while (std::next(settled) != samples.rend() &&
         std::next(settled)->picture == samples.back().picture) {
    ++settled;
  }
  result.painted = settled->time;
  result.cpuToPaint = settled->cpu;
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

long peakMemoryKib(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

void measureKeys(Display* display, Window window, const Options& options, Launch& result) {
  if (options.keys.empty()) return;
  const Area& area = result.window;
  if (options.clickX >= 0) click(display, area, options.clickX, options.clickY);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);
  usleep(300000);
  Area watched = area;
  if (options.watch[2] > 0 && options.watch[3] > 0) {
    watched = {area.x + options.watch[0], area.y + options.watch[1], unsigned(options.watch[2]),
               unsigned(options.watch[3])};
  }
  for (int press = 0; press < 20; ++press) {
    const double time = keyToPixels(display, watched, options.keys[press % options.keys.size()]);
    if (time < 0) {
      ++result.unchangedKeys;
    } else {
      result.keyTimes.push_back(time);
    }
    usleep(50000);
  }
}

// One launch of the program, measured; false when it showed no window.
bool measureLaunch(Display* display, const Options& options, Launch& result) {
  XSync(display, True);  // Events of the launches before are of no interest.
  const Clock::time_point start = Clock::now();
  const pid_t program = launch(options.command);
  if (program < 0) return false;
  Window window = 0;
  const bool shown = waitForMappedWindow(display, program, window, result.window);
  if (shown) {
    result.mapped = millisecondsSince(start);
    firstCompletePaint(display, program, start, result);
    measureKeys(display, window, options, result);
    result.peakKib = peakMemoryKib(program);
  }
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  return shown;
}

void printLaunch(int number, const Launch& launch) {
  std::printf(
      "launch %2d: window %ux%u mapped after %.1f ms, first complete paint after %.1f ms "
      "(%.1f ms of CPU), key to pixels %.2f ms, peak memory %.1f MiB\n",
      number, launch.window.width, launch.window.height, launch.mapped, launch.painted,
      launch.cpuToPaint, median(launch.keyTimes), double(launch.peakKib) / 1024);
}

void printMedians(const std::vector<Launch>& launches) {
  std::vector<double> painted, cpu, keys, peaks, looks;
  int unchanged = 0;
  for (const Launch& launch : launches) {
    painted.push_back(launch.painted);
    cpu.push_back(launch.cpuToPaint);
    peaks.push_back(double(launch.peakKib));
    looks.push_back(launch.lookTime);
    keys.insert(keys.end(), launch.keyTimes.begin(), launch.keyTimes.end());
    unchanged += launch.unchangedKeys;
  }
  std::printf(
      "medians of %zu launches: first complete paint %.1f ms, CPU to first paint %.1f ms, "
      "peak memory %.1f MiB\n",
      launches.size(), median(painted), median(cpu), median(peaks) / 1024);
  std::printf("(one look at the window's pixels takes %.2f ms: the resolution of these times)\n",
              median(looks));
  if (!keys.empty() || unchanged > 0) {
    std::printf("key to changed pixels: median %.2f ms of %zu keys (%d changed nothing in 2 s)\n",
                median(keys), keys.size(), unchanged);
  }
  const Area& window = launches.front().window;
  std::printf("summary window=%ux%u paint_ms=%.2f cpu_ms=%.2f key_ms=%.3f peak_kib=%.0f\n",
              window.width, window.height, median(painted), median(cpu),
              keys.empty() ? -1.0 : median(keys), median(peaks));
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string option = argv[index];
    if (option == "--launches" && index + 1 < argc) {
      options.launches = std::atoi(argv[++index]);
      if (options.launches < 1) return false;
    } else if (option == "--click" && index + 1 < argc) {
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

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: desktop-bench [--launches N] [--click X,Y] [--keys K,...] "
                 "[--watch X,Y,W,H] -- PROGRAM...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "desktop-bench: cannot open the display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  std::printf("%s", options.command[0]);
  for (char** argument = options.command + 1; *argument != nullptr; ++argument) {
    std::printf(" %s", *argument);
  }
  std::printf(" under %s:\n", DisplayString(display));
  std::vector<Launch> launches;
  for (int number = 1; number <= options.launches; ++number) {
    Launch result;
    if (!measureLaunch(display, options, result)) {
      std::printf("launch %2d: %s did not start or showed no window within 10 s\n", number,
                  options.command[0]);
      XCloseDisplay(display);
      return 1;
    }
    printLaunch(number, result);
    launches.push_back(std::move(result));
  }
  printMedians(launches);
  XCloseDisplay(display);
}
