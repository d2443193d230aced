#pragma once

#include <functional>

// Gives the calling (GUI) thread's idle moments to a callback: it runs each time the thread
// retrieves messages with nothing left to handle, that is, when the program waits for input.
//
// After every message the thread retrieves, a turn message is posted to a hidden window of the
// driver. A posted message is retrieved only by a message loop, so a turn never runs in the middle
// of the program's own work; and it is handled only once everything that handling the message
// queued (posted messages, input, paint) has been retrieved, as the turn checks the queue and
// leaves the rest to the next retrieval. Input that the system drops on its way (a click on a
// disabled window) leaves nothing to retrieve; a slow timer takes the next turn then.
void startIdleTurns(std::function<void()> onIdle);
