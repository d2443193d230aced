// desktop-bench: measures a desktop program under an X server, from outside, the way a user sees
// it: the time from exec to its window's first complete picture and the CPU time the program
// spent until then, the time from a key press to the last pixel of the window that the key
// changed, and its peak memory once the keys are done. It launches the program a number of times
// and prints each launch and the medians; the peer_bench.sh script runs it for alcohol75, a bare
// SDL2 window and xcalc.
//
// Usage: desktop-bench [--launches N] [--click X,Y] [--keys KEYSYM,...] -- PROGRAM [ARGS...]
// The click (window coordinates) is made before the keys, to put the focus where they go. Each
// key is pressed and released in turn, cycling through the list, 20 times per launch; the keys
// that are digits are the ones timed (all of them when the list has no digit).
//
// Nothing is sampled: the X server reports every drawing on the screen (XDamage, on the root
// window, so that a program drawing into child windows is seen too), and what falls inside the
// program's window is what counts. A picture is complete when the window has been drawn all
// over and nothing more is drawn for a quiet spell; its time is that of its last drawing.
// The last line sums up the medians for scripts: "summary window=WxH paint_ms= cpu_ms= key_ms=
// peak_kib=" (key_ms is -1 without keys).
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Drawing stops counting as part of one picture after this long without any. What a key changes
// goes out in one burst, so a shorter spell ends its answer.
constexpr double kQuietMs = 250;
constexpr double kKeyQuietMs = 100;
constexpr double kWindowTimeoutMs = 10000;
constexpr double kKeyTimeoutMs = 2000;
constexpr int kKeyPresses = 20;

struct Options {
  int launches = 1;
  int clickX = -1;
  int clickY = -1;
  std::vector<std::string> keys;
  char** command = nullptr;
};

// What one launch measured; times in milliseconds.
struct Launch {
  XRectangle window{};
  double mapped = 0;
  double painted = -1;
  double cpuToPaint = -1;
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
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The CPU time, user and system, that all threads of the process have used so far: the
// kernel's own nanosecond count. -1 once it ended.
double cpuMilliseconds(pid_t process) {
  clockid_t processClock;
  timespec used{};
  if (clock_getcpuclockid(process, &processClock) != 0 || clock_gettime(processClock, &used) != 0) {
    return -1;
  }
  return double(used.tv_sec) * 1000 + double(used.tv_nsec) / 1e6;
}

pid_t launch(char** command) {
  const pid_t child = fork();
  if (child == 0) {
    execvp(command[0], command);
    _exit(127);
  }
  return child;
}

// The X connection, and the reports of everything drawn on the screen.
class DamageWatch {
 public:
  explicit DamageWatch(Display* display) : display_(display) {
    int error = 0;
    if (!XDamageQueryExtension(display, &damageEvent_, &error)) return;
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    damage_ = XDamageCreate(display, DefaultRootWindow(display), XDamageReportRawRectangles);
  }
  bool hasDamage() const { return damage_ != 0; }
  Display* display() const { return display_; }

  // Waits up to `timeoutMs` for the next event; false when none came.
  bool next(XEvent& event, double timeoutMs) {
    const Clock::time_point start = Clock::now();
    while (XPending(display_) == 0) {
      const double left = timeoutMs - millisecondsSince(start);
      if (left <= 0) return false;
      pollfd connection{ConnectionNumber(display_), POLLIN, 0};
      poll(&connection, 1, int(left) + 1);
    }
    XNextEvent(display_, &event);
    return true;
  }

  // The part of a damage report inside `area`, empty when it is elsewhere or no damage report.
  XRectangle drawnInside(const XEvent& event, const XRectangle& area) const {
    if (event.type != damageEvent_ + XDamageNotify) return {};
    const XRectangle& drawn = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
    const int left = std::max<int>(drawn.x, area.x);
    const int top = std::max<int>(drawn.y, area.y);
    const int right = std::min<int>(drawn.x + drawn.width, area.x + area.width);
    const int bottom = std::min<int>(drawn.y + drawn.height, area.y + area.height);
    if (right <= left || bottom <= top) return {};
    return {short(left), short(top), (unsigned short)(right - left),
            (unsigned short)(bottom - top)};
  }

 private:
  Display* display_;
  int damageEvent_ = 0;
  Damage damage_ = 0;
};

// The first top-level window mapped after the start, and where it lies on the screen; false when
// the program ends or shows nothing within ten seconds.
bool waitForMappedWindow(DamageWatch& screen, pid_t program, Clock::time_point start,
                         Window& mapped, XRectangle& area) {
  while (millisecondsSince(start) < kWindowTimeoutMs) {
    XEvent event;
    if (!screen.next(event, 50)) {
      if (waitpid(program, nullptr, WNOHANG) == program) return false;
      continue;
    }
    if (event.type != MapNotify || event.xmap.override_redirect) continue;
    mapped = event.xmap.window;
    XWindowAttributes attributes;
    XGetWindowAttributes(screen.display(), mapped, &attributes);
    area = {short(attributes.x), short(attributes.y), (unsigned short)attributes.width,
            (unsigned short)attributes.height};
    return true;
  }
  return false;
}

// The first complete picture: the last drawing inside the window before a quiet spell, once the
// drawings since the window was mapped cover all of it. The program's CPU time is read as each
// drawing is reported.
void firstCompletePicture(DamageWatch& screen, pid_t program, Clock::time_point start,
                          Launch& result) {
  Region covered = XCreateRegion();
  bool complete = false;
  while (millisecondsSince(start) < kWindowTimeoutMs) {
    XEvent event;
    if (!screen.next(event, kQuietMs)) {
      if (complete) break;
      continue;
    }
    XRectangle drawn = screen.drawnInside(event, result.window);
    if (drawn.width == 0) continue;
    result.painted = millisecondsSince(start);
    result.cpuToPaint = cpuMilliseconds(program);
    XUnionRectWithRegion(&drawn, covered, covered);
    complete = XRectInRegion(covered, result.window.x, result.window.y, result.window.width,
                             result.window.height) == RectangleIn;
  }
  if (!complete) result.painted = result.cpuToPaint = -1;
  XDestroyRegion(covered);
}

// From the press to the last drawing in the window that followed it before a quiet spell; -1
// when nothing was drawn.
double keyToLastPixel(DamageWatch& screen, const XRectangle& window, const std::string& key) {
  Display* display = screen.display();
  const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(key.c_str()));
  const Clock::time_point pressed = Clock::now();
  XTestFakeKeyEvent(display, code, True, 0);
  XTestFakeKeyEvent(display, code, False, 0);
  XFlush(display);
  double last = -1;
  for (;;) {
    XEvent event;
    if (!screen.next(event, last < 0 ? kKeyTimeoutMs : kKeyQuietMs)) return last;
    if (screen.drawnInside(event, window).width != 0) last = millisecondsSince(pressed);
  }
}

// Reads what arrives until a quiet spell, so that the next measurement starts afresh.
void settle(DamageWatch& screen) {
  XEvent event;
  while (screen.next(event, kQuietMs)) {
  }
}

void click(Display* display, const XRectangle& area, int x, int y) {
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

bool isDigitKey(const std::string& key) {
  return key.size() == 1 && std::isdigit(static_cast<unsigned char>(key[0])) != 0;
}

void measureKeys(DamageWatch& screen, Window window, const Options& options, Launch& result) {
  if (options.keys.empty()) return;
  const bool digitsOnly = std::any_of(options.keys.begin(), options.keys.end(), isDigitKey);
  if (options.clickX >= 0) click(screen.display(), result.window, options.clickX, options.clickY);
  XSetInputFocus(screen.display(), window, RevertToParent, CurrentTime);
  XSync(screen.display(), False);
  settle(screen);
  for (int press = 0; press < kKeyPresses; ++press) {
    const std::string& key = options.keys[std::size_t(press) % options.keys.size()];
    const double time = keyToLastPixel(screen, result.window, key);
    if (digitsOnly && !isDigitKey(key)) continue;
    if (time < 0) {
      ++result.unchangedKeys;
    } else {
      result.keyTimes.push_back(time);
    }
  }
}

// One launch of the program, measured; false when it showed no window.
bool measureLaunch(DamageWatch& screen, const Options& options, Launch& result) {
  XSync(screen.display(), True);  // Events of the launches before are of no interest.
  const Clock::time_point start = Clock::now();
  const pid_t program = launch(options.command);
  if (program < 0) return false;
  Window window = 0;
  const bool shown = waitForMappedWindow(screen, program, start, window, result.window);
  if (shown) {
    result.mapped = millisecondsSince(start);
    firstCompletePicture(screen, program, start, result);
    measureKeys(screen, window, options, result);
    result.peakKib = peakMemoryKib(program);
  }
  kill(program, SIGTERM);
  waitpid(program, nullptr, 0);
  return shown;
}

void printLaunch(int number, const Launch& launch) {
  std::printf(
      "launch %2d: window %ux%u mapped after %.1f ms, first complete picture after %.1f ms "
      "(%.1f ms of CPU), key to last changed pixel %.2f ms, peak memory %.1f MiB\n",
      number, launch.window.width, launch.window.height, launch.mapped, launch.painted,
      launch.cpuToPaint, median(launch.keyTimes), double(launch.peakKib) / 1024);
}

void printMedians(const std::vector<Launch>& launches) {
  std::vector<double> painted, cpu, keys, peaks;
  int unchanged = 0;
  for (const Launch& launch : launches) {
    painted.push_back(launch.painted);
    cpu.push_back(launch.cpuToPaint);
    peaks.push_back(double(launch.peakKib));
    keys.insert(keys.end(), launch.keyTimes.begin(), launch.keyTimes.end());
    unchanged += launch.unchangedKeys;
  }
  std::printf(
      "medians of %zu launches: first complete picture %.1f ms, CPU to it %.1f ms, "
      "peak memory %.1f MiB\n",
      launches.size(), median(painted), median(cpu), median(peaks) / 1024);
  if (!keys.empty() || unchanged > 0) {
    std::printf("key to last changed pixel: median %.2f ms of %zu keys (%d changed nothing)\n",
                median(keys), keys.size(), unchanged);
  }
  const XRectangle& window = launches.front().window;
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
                 "-- PROGRAM...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "desktop-bench: cannot open the display\n");
    return 1;
  }
  DamageWatch screen(display);
  if (!screen.hasDamage()) {
    std::fprintf(stderr, "desktop-bench: the X server has no DAMAGE extension\n");
    XCloseDisplay(display);
    return 1;
  }
  std::printf("%s", options.command[0]);
  for (char** argument = options.command + 1; *argument != nullptr; ++argument) {
    std::printf(" %s", *argument);
  }
  std::printf(" under %s:\n", DisplayString(display));
  std::vector<Launch> launches;
  for (int number = 1; number <= options.launches; ++number) {
    Launch result;
    if (!measureLaunch(screen, options, result)) {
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
