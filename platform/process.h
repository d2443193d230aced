#pragma once

#include <functional>

#include <windows.h>

namespace platform {

// Sees the exit code when the process ends through ExitProcess, just before it ends: a tool that
// runs the program in-process reports it there.
void setExitObserver(std::function<void(UINT exitCode)> observer);

}  // namespace platform
