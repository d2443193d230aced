// alcohol75-drive.exe: the Windows program itself, driven by a script on standard input through
// the system's own input queue. Same script language and output as the Linux driver.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <iostream>

#include "frontend/program.h"
#include "tools/drive/driven_windows.h"
#include "tools/drive/driver_options.h"
#include "tools/drive/event_trace.h"
#include "tools/drive/idle_turns.h"
#include "tools/drive/script_runner.h"
#include "tools/drive/windows_input.h"

namespace {

// The script's bytes and the output's line ends pass unchanged.
void useBinaryStreams() {
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// The screen is the system's; a script that asks for another size is told so.
bool screenMatches(const DriverOptions& options) {
  const int width = GetSystemMetrics(SM_CXSCREEN);
  const int height = GetSystemMetrics(SM_CYSCREEN);
  if (width == options.screenWidth && height == options.screenHeight) return true;
  std::cerr << "alcohol75-drive: the screen is " << width << 'x' << height << ", not "
            << options.screenWidth << 'x' << options.screenHeight << '\n';
  return false;
}

// The program waits for input: the script gives it the next event. Until the window is shown the
// waits belong to start-up; when nothing is left to give, the program is told to end.
void onIdle(ScriptRunner& runner, bool trace) {
  const HWND main = findMainWindow();
  if (main == nullptr || !IsWindowVisible(main)) return;
  if (trace) traceFocusMove();
  if (!runner.giveInput()) PostQuitMessage(-1);
}

}  // namespace

int main(int argc, char** argv) {
  useBinaryStreams();
  // Unhooked from C's streams, a script that cannot be read shows as a failed read, not as its
  // end; the runner flushes its output itself.
  std::ios::sync_with_stdio(false);
  DriverOptions options;
  if (!parseDriverOptions(argc, argv, options)) {
    std::cerr << kDriverUsage;
    return 2;
  }
  if (options.screenGiven && !screenMatches(options)) return 2;
  static WindowsInput input;
  static ScriptRunner runner(input, std::cin, std::cout, std::cerr);
  if (options.trace) startEventTrace(std::cout);
  startIdleTurns([trace = options.trace] { onIdle(runner, trace); });
  setProgramEndObserver([](int code) {
    input.releaseEverything();
    const int status = runner.finishScript(code);
    if (status != code) ExitProcess(UINT(status));
  });
  runProgram(GetModuleHandleA(nullptr));
}
