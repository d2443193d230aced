// alcohol75-drive: the program on the headless screen, driven by a script on standard input.
#include <iostream>
#include <memory>

#include "frontend/program.h"
#include "platform/process/standard_descriptors.h"
#include "tools/drive/driver_options.h"
#include "tools/drive/event_trace.h"
#include "tools/drive/script_host.h"

int main(int argc, char** argv) {
  platform::holdStandardDescriptors();
  // Unhooked from C's streams, a script that cannot be read shows as a failed read, not as its
  // end; the runner flushes its output itself.
  std::ios::sync_with_stdio(false);
  DriverOptions options;
  if (!parseDriverOptions(argc, argv, options)) {
    std::cerr << kDriverUsage;
    return 2;
  }
  auto host = std::make_unique<ScriptHost>(options.screenWidth, options.screenHeight, std::cin,
                                           std::cout, std::cerr);
  ScriptHost& script = *host;
  platform::installHost(std::move(host));
  if (options.trace) {
    startEventTrace(std::cout);
    script.setWaitObserver(traceFocusMove);
  }
  setProgramEndObserver([&script](int code) {
    const int status = script.runner().finishScript(code);
    if (status != code) ExitProcess(UINT(status));
  });
  runProgram(GetModuleHandleA(nullptr));
}
