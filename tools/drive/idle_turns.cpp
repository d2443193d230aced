/*
 * Runs a callback whenever the GUI thread has retrieved its messages and nothing else is waiting.
 * A message hook posts a turn message to a hidden message-only window after each retrieval, and
 * that window's handler runs the callback if the queue is empty. The hook, the handler and the
 * timer share one static IdleTurns.
 */
#include "tools/drive/idle_turns.h"

#include <windows.h>

namespace {

constexpr UINT kTurnMessage = WM_APP + 0x75;
constexpr UINT_PTR kFallbackTimer = 1;
constexpr UINT kFallbackMilliseconds = 50;

struct IdleTurns {
  HWND window = nullptr;
  HHOOK hook = nullptr;
  bool turnPosted = false;
  bool inTurn = false;
  std::function<void()> onIdle;
};

IdleTurns& turns() {
  static IdleTurns state;
  return state;
}

// Timers are left out: the caret blinks by one, and it says nothing about waiting input.
bool somethingQueued() {
  constexpr UINT kWaitingInput = QS_KEY | QS_MOUSEMOVE | QS_MOUSEBUTTON | QS_POSTMESSAGE |
                                 QS_PAINT | QS_HOTKEY | QS_SENDMESSAGE;
  // The high word holds the kinds of message now in the queue, so any nonzero bit means input or
  // work is still waiting.
  return HIWORD(GetQueueStatus(kWaitingInput)) != 0;
}

void takeTurn() {
  IdleTurns& state = turns();
  // inTurn stops a callback that pumps messages from starting a turn inside itself; turnPosted
  // lets a pending turn message take the turn instead of the timer.
  if (state.inTurn || state.turnPosted || somethingQueued()) return;
  state.inTurn = true;
  state.onIdle();
  state.inTurn = false;
}

LRESULT CALLBACK turnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kTurnMessage) {
    turns().turnPosted = false;
    takeTurn();
    return 0;
  }
  if (message == WM_TIMER && wParam == kFallbackTimer) {
    takeTurn();
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK afterRetrieval(int code, WPARAM removal, LPARAM message) {
  IdleTurns& state = turns();
  const MSG* retrieved = reinterpret_cast<const MSG*>(message);
  // Retrieving the turn window's own messages posts nothing, or each turn would post the next
  // forever; peeks without removal and WM_QUIT post none either.
  if (code == HC_ACTION && removal == PM_REMOVE && retrieved->hwnd != state.window &&
      !state.turnPosted && retrieved->message != WM_QUIT) {
    state.turnPosted = PostMessageA(state.window, kTurnMessage, 0, 0) != FALSE;
  }
  return CallNextHookEx(state.hook, code, removal, message);
}

}  // namespace

void startIdleTurns(std::function<void()> onIdle) {
  IdleTurns& state = turns();
  state.onIdle = std::move(onIdle);
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = turnWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "Alcohol75DriveTurns";
  RegisterClassA(&windowClass);
  state.window = CreateWindowExA(0, windowClass.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                 nullptr, windowClass.hInstance, nullptr);
  state.hook = SetWindowsHookExA(WH_GETMESSAGE, afterRetrieval, nullptr, GetCurrentThreadId());
  SetTimer(state.window, kFallbackTimer, kFallbackMilliseconds, nullptr);
  state.turnPosted = PostMessageA(state.window, kTurnMessage, 0, 0) != FALSE;
}
