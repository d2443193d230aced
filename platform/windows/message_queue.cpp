// The thread's message queue: posted messages and the host's input in the order they came, the
// quit request, and the wait for input. There is one GUI thread, so there is one queue.
#include <list>
#include <optional>

#include "platform/hosts/host.h"
#include "platform/hosts/input.h"
#include "platform/windows/paint_cycle.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// A posted message, or a host input whose window is chosen when it is taken.
struct Entry {
  MSG msg;
  std::optional<HostInput> input;
};

// A list, so that entries stay in place while window procedures called during a hit test or an
// activation post more.
struct MessageQueue {
  std::list<Entry> posted;
  bool quitPending = false;
  int quitCode = 0;
  DWORD clock = 0;
};

MessageQueue& queue() {
  static MessageQueue messages;
  return messages;
}

bool inRange(UINT message, UINT first, UINT last) {
  return (first == 0 && last == 0) || (message >= first && message <= last);
}

// A window filter takes the window's own messages and those of its descendants.
bool forWindow(HWND target, HWND filter) {
  return filter == nullptr || target == filter || IsChild(filter, target);
}

// The entry's message as it would be taken now; false for an input that no window takes.
bool currentMessage(const Entry& entry, bool taking, MSG& msg) {
  msg = entry.msg;
  return !entry.input || messageForInput(*entry.input, taking, msg);
}

// An input that no window takes is dropped when it is met, as Windows discards it.
bool takePosted(MSG& msg, HWND window, UINT first, UINT last, bool remove) {
  auto& posted = queue().posted;
  for (auto entry = posted.begin(); entry != posted.end();) {
    MSG candidate;
    if (!currentMessage(*entry, false, candidate)) {
      entry = posted.erase(entry);
      continue;
    }
    if (!forWindow(candidate.hwnd, window) || !inRange(candidate.message, first, last)) {
      ++entry;
      continue;
    }
    if (!remove) {
      msg = candidate;
      return true;
    }
    const Entry taken = *entry;
    posted.erase(entry);
    if (!currentMessage(taken, true, msg)) {
      entry = posted.begin();
      continue;
    }
    noteRetrievedMessage(msg);
    return true;
  }
  return false;
}

bool takeQuit(MSG& msg, bool remove) {
  if (!queue().quitPending) return false;
  msg = MSG{nullptr, WM_QUIT, WPARAM(queue().quitCode), 0, queue().clock, {}};
  if (remove) queue().quitPending = false;
  return true;
}

// Without any more input the user is taken to close what is in front: the frontmost enabled
// top-level window is asked to close, as its close box would. With none left, nothing can
// happen any more.
bool closeFrontWindowForEndOfInput() {
  for (Window* window : desktop().children) {
    if ((window->style & WS_VISIBLE) && !(window->style & WS_DISABLED)) {
      return PostMessageA(window->handle, WM_SYSCOMMAND, SC_CLOSE, 0) != FALSE;
    }
  }
  return false;
}

}  // namespace

void queueHostInput(const HostInput& input) {
  queue().posted.push_back(
      {MSG{nullptr, input.message, 0, 0, ++queue().clock, input.screen}, input});
}

bool postNextMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (findWindow(window) == nullptr) return false;
  queue().posted.push_front({MSG{window, message, wParam, lParam, ++queue().clock, {}}, {}});
  return true;
}

}  // namespace platform

using platform::queue;

BOOL WINAPI PostMessageA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
  if (hWnd != nullptr && platform::findWindow(hWnd) == nullptr) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  queue().posted.push_back({MSG{hWnd, Msg, wParam, lParam, ++queue().clock, {}}, {}});
  return TRUE;
}

void WINAPI PostQuitMessage(int nExitCode) {
  queue().quitPending = true;
  queue().quitCode = nExitCode;
}

// Posted messages come first, then the quit request; paint is done while nothing else waits.
BOOL WINAPI PeekMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                         UINT wRemoveMsg) {
  if (lpMsg == nullptr) return FALSE;
  const bool remove = (wRemoveMsg & PM_REMOVE) != 0;
  return platform::takePosted(*lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, remove) ||
         platform::takeQuit(*lpMsg, remove);
}

BOOL WINAPI GetMessageA(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax) {
  if (lpMsg == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return -1;
  }
  // Ends that lead nowhere are counted, so a window that will not close cannot hang the loop.
  constexpr int kEndsWithoutEffect = 16;
  for (int ends = 0; ends < kEndsWithoutEffect;) {
    if (PeekMessageA(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_REMOVE)) {
      return lpMsg->message != WM_QUIT;
    }
    platform::paintSubtree(platform::desktop());
    if (PeekMessageA(lpMsg, hWnd, wMsgFilterMin, wMsgFilterMax, PM_NOREMOVE)) continue;
    if (platform::currentHost().waitForInput()) {
      ends = 0;
    } else if (!platform::closeFrontWindowForEndOfInput()) {
      break;
    } else {
      ++ends;
    }
  }
  SetLastError(ERROR_INVALID_HANDLE);
  return -1;
}

LRESULT WINAPI DispatchMessageA(const MSG* lpMsg) {
  if (lpMsg == nullptr || lpMsg->hwnd == nullptr) return 0;
  return SendMessageA(lpMsg->hwnd, lpMsg->message, lpMsg->wParam, lpMsg->lParam);
}
