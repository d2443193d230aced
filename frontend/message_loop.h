#pragma once

#include <functional>

#include <windows.h>

// Offered every message for the window or one of its controls before it is translated and
// dispatched; true when it consumed the message. The keyboard handling fills it in.
using PreTranslationHook = std::function<bool(const MSG& msg)>;

void setPreTranslationHook(HWND window, PreTranslationHook hook);

// One step of the loop for a retrieved message: the hook, then TranslateMessage and
// DispatchMessageA unless the hook consumed it.
void processMessage(const MSG& msg);
// Processes the messages already waiting, up to a quit request, which stays in the queue.
void processWaitingMessages();
// Pumps messages until WM_QUIT and returns its value; -1 when the queue fails.
int runMessageLoop();
