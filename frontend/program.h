#pragma once

#include <functional>

#include <windows.h>

// The program's life cycle: start-up, the window, the message loop and the end.

// Blocks or unblocks the window's events, each after processing the messages already waiting,
// up to a quit request, which stays in the queue.
void blockEvents();
void unblockEvents();
// Builds the window with its events blocked, raises its created event while it is still hidden,
// then shows it. False when the window or a control cannot be created.
bool loadMainWindow(HINSTANCE instance);
// Blocks events for good, releases what start-up acquired and ends the process with the code.
[[noreturn]] void shutDown(int exitCode);
// The whole run: start-up, window, loop, shutdown. Never returns.
[[noreturn]] void runProgram(HINSTANCE instance);
// Called with the exit code once the window is gone, right before the process ends. A tool that
// drives the program reports its end here.
void setProgramEndObserver(std::function<void(int exitCode)> observer);
// The main window while it exists, else null.
HWND mainWindowHandle();
