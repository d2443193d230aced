/*
 * Implements the recording window class and its helpers. The constructor registers the window
 * class once per process and makes itself the recorder that the shared procedure looks up, so
 * messages go to the most recently constructed recorder. The procedure logs each message, then
 * passes it to the first matching handler or to the default procedure. The destructor destroys the
 * windows made through create, and the queue is emptied at construction and destruction so tests
 * don't see each other's messages.
 */
#include "api_windows.h"

#include <algorithm>

namespace {

// The procedure reads this pointer; while it is null, messages skip the log and go straight to
// DefWindowProcA.
RecordingWindows*& current() {
  static RecordingWindows* recorder = nullptr;
  return recorder;
}

}  // namespace

RecordingWindows::RecordingWindows() {
  // The lambda runs only on the first construction; a failed registration is ignored here, and
  // create then returns null.
  static const bool registered = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExA(&windowClass) != 0;
  }();
  (void)registered;
  current() = this;
  dropWaitingMessages();
}

RecordingWindows::~RecordingWindows() {
  // Destroying a parent destroys its children, so later handles in the list may already be gone;
  // IsWindow skips them.
  for (const HWND window : created_) {
    if (IsWindow(window)) DestroyWindow(window);
  }
  dropWaitingMessages();
  current() = nullptr;
}

HWND RecordingWindows::create(HWND parent, DWORD style, RECT place, const char* text, int id,
                              DWORD exStyle) {
  const HWND window =
      CreateWindowExA(exStyle, kClassName, text, style, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, parent,
                      reinterpret_cast<HMENU>(INT_PTR(id)), GetModuleHandleA(nullptr), nullptr);
  if (window != nullptr) created_.push_back(window);
  return window;
}

std::vector<Received> RecordingWindows::received(const std::vector<UINT>& messages) const {
  std::vector<Received> kept;
  for (const Received& entry : log_) {
    // An empty filter keeps every entry.
    if (messages.empty() ||
        std::find(messages.begin(), messages.end(), entry.message) != messages.end()) {
      kept.push_back(entry);
    }
  }
  return kept;
}

std::vector<UINT> RecordingWindows::messagesOf(HWND window,
                                               const std::vector<UINT>& messages) const {
  std::vector<UINT> kept;
  for (const Received& entry : received(messages)) {
    if (entry.window == window) kept.push_back(entry.message);
  }
  return kept;
}

LRESULT CALLBACK RecordingWindows::procedure(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  RecordingWindows* recorder = current();
  if (recorder == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  recorder->log_.push_back({window, message, wParam, lParam});
  for (const Handler& handler : recorder->handlers_) {
    // The message is already logged; the first handler for it decides the result.
    if (handler.message == message) return handler.handler(window, message, wParam, lParam);
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

void handleWaitingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // A quit request is taken but not dispatched.
    if (msg.message == WM_QUIT) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

void dropWaitingMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Taking WM_PAINT does not remove it, so the window is validated; otherwise the loop would
    // never end.
    if (msg.message == WM_PAINT) ValidateRect(msg.hwnd, nullptr);
  }
}

std::string textOf(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

POINT centreOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  // For a window at {10, 10, 410, 310} this gives {210, 160}.
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}
