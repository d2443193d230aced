// close-cycles: starts a desktop program again and again under an X server and closes it one
// way, all through one X connection, and counts how the program ended each time. Starting a new
// X client for every key (xdotool) would make the server refuse connections now and then.
//
// Usage: close-cycles [--cycles N] [--gap MS] [--log FILE] WAY PROGRAM [ARGS...]
// WAY is one of: esc, alt-f4, delete-window, title-close (needs a window manager), error-box
// (Tab Tab 1 0 1 brings up the error box, Return closes it, Esc closes the program), type-ahead
// (the same keys and one more, then Return and Esc, each group typed at once), click-ahead (a
// click behind the strength box's text, then 1 5, then Return Esc, each group at once). Prints one
// line, "WAY: N x OUTCOME, ...", where an outcome is "exit S", "signal S", "stayed open with N
// windows" or "no window", after a note such as "no error box, " or "2 error boxes, " when the
// box did not come up alone. Exits with 1 when any cycle ended otherwise than plain "exit 0".
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/close-stress/x_session.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

struct Options {
  int cycles = 10;
  milliseconds gap{50};
  std::string log = "/dev/null";
  std::string way;
  char** command = nullptr;
};

[[noreturn]] void usage() {
  std::fprintf(stderr,
               "usage: close-cycles [--cycles N] [--gap MS] [--log FILE] "
               "esc|alt-f4|delete-window|title-close|error-box|type-ahead|click-ahead "
               "PROGRAM [ARGS...]\n");
  std::exit(2);
}

Options parse(int argc, char** argv) {
  Options options;
  int at = 1;
  for (; at + 1 < argc && std::strncmp(argv[at], "--", 2) == 0; at += 2) {
    const std::string name = argv[at];
    if (name == "--cycles") {
      options.cycles = std::atoi(argv[at + 1]);
    } else if (name == "--gap") {
      options.gap = milliseconds(std::atoi(argv[at + 1]));
    } else if (name == "--log") {
      options.log = argv[at + 1];
    } else {
      usage();
    }
  }
  if (argc - at < 2 || options.cycles <= 0) usage();
  options.way = argv[at];
  options.command = argv + at + 1;
  return options;
}

// Looks every 5 ms until `done` holds or the time is up.
bool waitUntil(milliseconds limit, const std::function<bool()>& done) {
  const auto end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(milliseconds(5));
  }
  return true;
}

pid_t launch(char** command, const std::string& log) {
  const pid_t child = fork();
  if (child == 0) {
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output >= 0) dup2(output, STDERR_FILENO);
    execvp(command[0], command);
    _exit(127);
  }
  return child;
}

std::string outcomeOf(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  return "signal " + std::to_string(WTERMSIG(status));
}

// Waits up to five seconds for the program to end; a program still running is killed, and the
// number of windows it still shows is told.
std::string awaitEnd(XSession& x, pid_t child) {
  int status = 0;
  const bool ended =
      waitUntil(milliseconds(5000), [&] { return waitpid(child, &status, WNOHANG) == child; });
  if (ended) return outcomeOf(status);
  const std::size_t windows = x.windowsOf(child).size();
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  return "stayed open with " + std::to_string(windows) + " window" + (windows == 1 ? "" : "s");
}

class Cycle {
 public:
  Cycle(XSession& x, const Options& options, pid_t child)
      : x_(x), options_(options), child_(child) {}

  // Closes the program's window the chosen way; false when its window never appeared.
  bool close() {
    if (!waitUntil(milliseconds(10000), [&] { return !x_.windowsOf(child_).empty(); })) {
      return false;
    }
    main_ = x_.windowsOf(child_).front();
    // A user types once the window has the focus; a window manager gives it a moment after
    // mapping, and without one it is given here.
    if (!x_.windowManagerRunning() ||
        !waitUntil(milliseconds(2000), [&] { return x_.hasFocus(main_); })) {
      x_.focus(main_);
    }
    if (options_.way == "esc") {
      x_.key("Escape");
    } else if (options_.way == "alt-f4") {
      x_.key("alt+F4");
    } else if (options_.way == "delete-window") {
      x_.askToClose(main_);
    } else if (options_.way == "title-close") {
      closeByTitleBar();
    } else if (options_.way == "error-box") {
      closeAfterErrorBox();
    } else if (options_.way == "type-ahead") {
      typeAhead({"Tab", "Tab", "1", "0", "1", "5"});
    } else {
      clickAndTypeAhead();
    }
    return true;
  }

  // What went wrong on the way, before the program ended; empty when nothing did.
  const std::string& note() const { return note_; }

 private:
  void closeByTitleBar() {
    int x = 0, y = 0;
    // The frame may come a moment after the window is mapped.
    waitUntil(milliseconds(2000), [&] { return x_.closeButton(main_, x, y); });
    x_.click(x, y);
  }

  // The box is a second window of the program; Esc is pressed once it has gone again and the
  // window has the focus back, as a user waits to see it: with a window manager, the focus
  // comes back a moment after the box went (Wine's windows, for one, wait for it).
  void closeAfterErrorBox() {
    for (const char* key : {"Tab", "Tab", "1", "0", "1"}) {
      x_.key(key);
      std::this_thread::sleep_for(options_.gap);
    }
    if (waitUntil(milliseconds(3000), [&] { return x_.windowsOf(child_).size() > 1; })) {
      x_.key("Return");
      waitUntil(milliseconds(3000), [&] { return x_.windowsOf(child_).size() <= 1; });
      if (x_.windowManagerRunning()) {
        waitUntil(milliseconds(2000), [&] { return x_.hasFocus(main_); });
      }
    } else {
      note_ = "no error box, ";
    }
    x_.key("Escape");
  }

  // Keys typed at once, as fast typists do: the digits land in the strength box where the Tabs
  // or the click put the focus, and the key after the one that opens the box goes to the box,
  // which stays alone. Return and Esc, also at once, close the box and then the program.
  void typeAhead(std::initializer_list<const char*> keys) {
    for (const char* key : keys) x_.key(key);
    if (!waitUntil(milliseconds(3000), [&] { return x_.windowsOf(child_).size() > 1; })) {
      note_ = "no error box, ";
    } else {
      std::this_thread::sleep_for(milliseconds(300));
      const std::size_t boxes = x_.windowsOf(child_).size() - 1;
      if (boxes != 1) note_ = std::to_string(boxes) + " error boxes, ";
    }
    x_.key("Return");
    x_.key("Escape");
  }

  // A click behind the text of the strength box ("95"), then 1 and 5 at once. A window manager
  // takes the click first (to raise and focus the window) and hands it on later, so keys sent
  // at once would overtake it on the way to the program; there the keys follow a moment after.
  void clickAndTypeAhead() {
    constexpr int kStrengthBoxX = 186, strengthBoxY = 164;  // In the client area.
    int x = 0, y = 0;
    x_.origin(main_, x, y);
    x_.click(x + kStrengthBoxX, y + strengthBoxY);
    if (x_.windowManagerRunning()) std::this_thread::sleep_for(milliseconds(50));
    typeAhead({"1", "5"});
  }

  XSession& x_;
  const Options& options_;
  pid_t child_;
  Window main_ = 0;
  std::string note_;
};

void reportFailure(int cycle, const std::string& outcome, const std::string& log) {
  std::fprintf(stderr, "cycle %d: %s", cycle, outcome.c_str());
  std::ifstream said(log);
  std::string line;
  for (int lines = 0; lines < 3 && std::getline(said, line); ++lines) {
    std::fprintf(stderr, "%s %s", lines == 0 ? ":" : " |", line.c_str());
  }
  std::fprintf(stderr, "\n");
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = parse(argc, argv);
  const std::string ways[] = {"esc",       "alt-f4",     "delete-window", "title-close",
                              "error-box", "type-ahead", "click-ahead"};
  if (std::find(std::begin(ways), std::end(ways), options.way) == std::end(ways)) usage();
  try {
    XSession x;
    if (options.way == "title-close" && !x.windowManagerRunning()) {
      std::fprintf(stderr, "title-close needs a window manager\n");
      return 2;
    }
    std::map<std::string, int> counts;
    int failures = 0;
    for (int cycle = 1; cycle <= options.cycles; ++cycle) {
      const pid_t child = launch(options.command, options.log);
      Cycle run(x, options, child);
      std::string outcome = "no window";
      if (run.close()) {
        outcome = awaitEnd(x, child);
        outcome = run.note() + outcome;
      } else {
        kill(child, SIGKILL);
        awaitEnd(x, child);
      }
      ++counts[outcome];
      if (outcome != "exit 0" && ++failures <= 5) reportFailure(cycle, outcome, options.log);
    }
    std::printf("%s:", options.way.c_str());
    const char* separator = " ";
    for (const auto& [outcome, count] : counts) {
      std::printf("%s%d x %s", separator, count, outcome.c_str());
      separator = ", ";
    }
    std::printf("\n");
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "close-cycles: %s\n", error.what());
    return 2;
  }
}
