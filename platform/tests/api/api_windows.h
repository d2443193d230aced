#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

// What the suite's tests share: a window class that writes down the messages its windows
// receive, a fixture that gives each test a fresh shown top-level window of that class, and a
// way to handle what is waiting in the queue. Nothing but <windows.h> is used, so the same code
// runs on our layer and on Windows.

struct Received {
  HWND window;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// A window procedure of the test's own for one message, tried before the recorder's default.
using MessageHandler = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

class RecordingWindows {
 public:
  static constexpr const char* kClassName = "ApiSuiteRecorder";

  RecordingWindows();
  ~RecordingWindows();

  HWND create(HWND parent, DWORD style, RECT place, const char* text = "", int id = 0,
              DWORD exStyle = 0);
  // The messages received since the last clear, in order, only those in `messages` if given.
  std::vector<Received> received(const std::vector<UINT>& messages = {}) const;
  std::vector<UINT> messagesOf(HWND window, const std::vector<UINT>& messages) const;
  void clear() { log_.clear(); }
  void handle(UINT message, MessageHandler handler) { handlers_.push_back({message, handler}); }

 private:
  static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  struct Handler {
    UINT message;
    MessageHandler handler;
  };
  std::vector<Received> log_;
  std::vector<Handler> handlers_;
  std::vector<HWND> created_;
};

// Takes every message waiting now, paint included, translating and dispatching each, as a
// message loop would, until the queue is empty.
void handleWaitingMessages();
// Takes the messages waiting now and drops them, without dispatching.
void dropWaitingMessages();
std::string textOf(HWND window);
// The centre of a window on the screen.
POINT centreOf(HWND window);
