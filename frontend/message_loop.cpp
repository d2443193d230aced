/*
 * Keeps one process-wide hook together with the window it serves, and runs each retrieved message
 * through it before translation and dispatch. Both the blocking loop and the drain of waiting
 * messages go through processMessage. Setting a hook replaces the previous one.
 */
#include "frontend/message_loop.h"

namespace {

struct HookSetting {
  HWND window = nullptr;
  PreTranslationHook hook;
};

HookSetting& hookSetting() {
  static HookSetting setting;
  return setting;
}

// IsChild is true for any descendant, so controls inside group boxes are covered as well.
bool addressedToHookedWindow(const MSG& msg) {
  const HWND window = hookSetting().window;
  return window != nullptr && (msg.hwnd == window || IsChild(window, msg.hwnd));
}

}  // namespace

void setPreTranslationHook(HWND window, PreTranslationHook hook) {
  hookSetting() = {window, std::move(hook)};
}

void processMessage(const MSG& msg) {
  const PreTranslationHook& hook = hookSetting().hook;
  if (hook && addressedToHookedWindow(msg) && hook(msg)) return;
  TranslateMessage(&msg);
  DispatchMessageA(&msg);
}

void processWaitingMessages() {
  MSG msg;
  // Peeking without removing first leaves a WM_QUIT in the queue, so runMessageLoop's GetMessageA
  // still sees it and ends the loop.
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message != WM_QUIT) {
    PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE);
    processMessage(msg);
  }
}

int runMessageLoop() {
  MSG msg;
  for (;;) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0) return int(msg.wParam);
    if (got == -1) return -1;
    processMessage(msg);
  }
}
