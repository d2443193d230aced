#pragma once

#include <windows.h>

// Where the suite runs. Tests that meet one of Wine's own departures from Windows' documented
// behaviour check the documented behaviour only where this is false.
bool runningOnWine();

// The user's keyboard and mouse, for tests that need input to arrive as input, through the
// system's input queue, rather than as posted messages. On Windows it is SendInput; on our
// layer the host's input calls. Each call only queues the input: the messages come when the
// thread next takes messages.
void pressKey(BYTE virtualKey);
void releaseKey(BYTE virtualKey);
void pressMouseButton(POINT screen);
void releaseMouseButton(POINT screen);
