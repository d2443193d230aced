// alcohol75-drive: the program on the headless screen, driven by a script on standard input.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "frontend/event_dispatcher.h"
#include "frontend/main_window_layout.h"
#include "frontend/program.h"
#include "platform/process.h"
#include "tools/drive/driven_windows.h"
#include "tools/drive/script_host.h"
#include "tools/gbk/gbk_codec.h"

namespace {

struct Options {
  int screenWidth = 1024;
  int screenHeight = 768;
  bool trace = false;
};

bool parseScreen(const std::string& text, Options& options) {
  return std::sscanf(text.c_str(), "%dx%d", &options.screenWidth, &options.screenHeight) == 2 &&
         options.screenWidth > 0 && options.screenHeight > 0;
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int index = 1; index < argc; ++index) {
    const std::string option = argv[index];
    if (option == "--trace") {
      options.trace = true;
    } else if (option == "--screen" && index + 1 < argc) {
      if (!parseScreen(argv[++index], options)) return false;
    } else {
      return false;
    }
  }
  return true;
}

const char* eventName(EventKind event) {
  switch (event) {
    case EventKind::created:
      return "created";
    case EventKind::clicked:
      return "clicked";
    default:
      return "text-changed";
  }
}

std::string sourceName(UnitNumber source) {
  const FormUnit* unit = findFormUnit(source);
  return unit == nullptr ? "MainWindow" : gbkToUtf8(unit->name);
}

// A move of the keyboard focus shows in the trace where it is first seen: before the next event
// or when the program next waits for input.
void traceFocusMove() {
  static std::string traced = "none";
  std::string focus = controlName(GetFocus());
  if (focus.empty()) focus = "none";
  if (focus == traced) return;
  traced = focus;
  std::cout << "focus moved: " << focus << '\n';
}

void traceEvent(UnitNumber source, EventKind event, bool delivered) {
  traceFocusMove();
  std::cout << (delivered ? "event: " : "event dropped: ") << sourceName(source) << ' '
            << eventName(event) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: alcohol75-drive [--screen WxH] [--trace] < script\n";
    return 2;
  }
  auto host =
      std::make_unique<ScriptHost>(options.screenWidth, options.screenHeight, std::cin, std::cout);
  ScriptHost& script = *host;
  platform::installHost(std::move(host));
  if (options.trace) {
    eventDispatcher().setObserver(traceEvent);
    script.setWaitObserver(traceFocusMove);
  }
  platform::setExitObserver([&script](UINT code) {
    script.finishScript();
    std::cout << "exit: " << int(code) << '\n' << std::flush;
  });
  runProgram(GetModuleHandleA(nullptr));
}
