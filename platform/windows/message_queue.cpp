// The thread's message queue: posted messages, the quit request, the host's input and the
// windows waiting to be painted, taken in that order, and the wait for input. There is one GUI
// thread, so there is one queue.
#include <list>

#include "platform/hosts/host.h"
#include "platform/hosts/input.h"
#include "platform/windows/paint_cycle.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// A host input whose window is chosen when it is taken, with the time it came.
struct QueuedInput {
  HostInput input;
  DWORD time;
};

// Lists, so that entries stay in place while window procedures called during a hit test or an
// activation post more.
struct MessageQueue {
  std::list<MSG> posted;
  std::list<QueuedInput> input;
  bool quitPending = false;
  int quitCode = 0;
  DWORD clock = 0;
};

MessageQueue& queue() {
  static MessageQueue messages;
  return messages;
}

struct Filter {
  HWND window;
  UINT first;
  UINT last;

  bool inRange(UINT message) const {
    return (first == 0 && last == 0) || (message >= first && message <= last);
  }
  // A window filter takes the window's own messages and those of its descendants.
  bool takes(const MSG& msg) const {
    return inRange(msg.message) &&
           (window == nullptr || msg.hwnd == window || IsChild(window, msg.hwnd));
  }
};

bool takePosted(MSG& msg, const Filter& filter, bool remove) {
  auto& posted = queue().posted;
  for (auto entry = posted.begin(); entry != posted.end(); ++entry) {
    if (!filter.takes(*entry)) continue;
    msg = *entry;
    if (remove) posted.erase(entry);
    return true;
  }
  return false;
}

// The quit request is met once no posted message waits.
bool takeQuit(MSG& msg, const Filter& filter, bool remove) {
  if (!queue().quitPending || !filter.inRange(WM_QUIT)) return false;
  msg = MSG{nullptr, WM_QUIT, WPARAM(queue().quitCode), 0, queue().clock, {}};
  if (remove) queue().quitPending = false;
  return true;
}

// The input's message as it would be taken now; false for an input that no window takes.
bool messageOf(const QueuedInput& entry, bool taking, MSG& msg) {
  msg = MSG{nullptr, entry.input.message, 0, 0, entry.time, entry.input.screen};
  return messageForInput(entry.input, taking, msg);
}

// An input that no window takes is dropped when it is met, as Windows discards it.
bool takeInput(MSG& msg, const Filter& filter, bool remove) {
  auto& input = queue().input;
  for (auto entry = input.begin(); entry != input.end();) {
    MSG candidate;
    if (!messageOf(*entry, false, candidate)) {
      entry = input.erase(entry);
      continue;
    }
    if (!filter.takes(candidate)) {
      ++entry;
      continue;
    }
    if (!remove) {
      msg = candidate;
      return true;
    }
    const QueuedInput taken = *entry;
    input.erase(entry);
    // Taking it may activate a window first, which can change where it goes.
    if (!messageOf(taken, true, msg)) {
      entry = input.begin();
      continue;
    }
    noteRetrievedMessage(msg);
    return true;
  }
  return false;
}

// WM_PAINT is made, not queued: it stays until the window's update region is validated.
bool takePaint(MSG& msg, const Filter& filter) {
  if (!filter.inRange(WM_PAINT)) return false;
  Window* root = filter.window == nullptr ? &desktop() : findWindow(filter.window);
  const Window* window = root == nullptr ? nullptr : firstNeedingPaint(*root);
  if (window == nullptr) return false;
  msg = MSG{window->handle, WM_PAINT, 0, 0, queue().clock, {}};
  return true;
}

}  // namespace

void queueHostInput(const HostInput& input) {
  queue().input.push_back({input, ++queue().clock});
}

}  // namespace platform

using platform::queue;

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd != nullptr && platform::findWindow(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  queue().posted.push_back(MSG{hWnd, Msg, wParam, lParam, ++queue().clock, {}});
  return TRUE;
}

void WINAPI PostQuitMessage(int nExitCode) {
  queue().quitPending = true;
  queue().quitCode = nExitCode;
}

BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg) {
  if (lpMsg == nullptr) return FALSE;
  const platform::Filter filter{hWnd, wMsgFilterMin, wMsgFilterMax};
  const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
  return platform::takePosted(*lpMsg, filter, remove) ||
         platform::takeQuit(*lpMsg, filter, remove) ||
         platform::takeInput(*lpMsg, filter, remove) || platform::takePaint(*lpMsg, filter);
}

// Waits for the host's input while nothing is waiting. What the end of all input means is the
// host's affair: when none can come any more, GetMessage fails instead of waiting for ever.
BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (lpMsg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  while (!PeekMessageA(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) {
    if (!platform::currentHost().waitForInput()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return -1;
    }
  }
  return lpMsg->message != WM_QUIT;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
  if (lpMsg == nullptr || lpMsg->hwnd == nullptr) return 0;
  return SendMessageA(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}
