#pragma once

#include <windows.h>

namespace platform {

// What a host reports when the user acts. Each call becomes the messages Windows would post for
// it: mouse messages for the window under the pointer (or the one holding the capture), key
// messages for the window with the keyboard focus (or the active window when none has it).
void pressMouseButton(POINT screen);
void releaseMouseButton(POINT screen);
// The pointer moved: WM_MOUSEMOVE for the window holding the capture, else for the client area
// under the pointer.
void moveMouse(POINT screen);
void pressKey(BYTE virtualKey);
void releaseKey(BYTE virtualKey);
// A character as the keyboard driver delivers it after translation: WM_CHAR with one byte.
void typeByte(char byte);
// Another program's window becomes the active one, and later the program's window again.
void switchToOtherProgram();
void switchBack();

// The window that a click at this screen point reaches, and the hit-test code there; null over
// the bare desktop or a disabled top-level window.
HWND windowUnderPoint(POINT screen, LRESULT& hitTest);

// An input as the host reported it. It waits in the queue without a window; the window is chosen
// when the input is taken out, as on Windows: keys go to the focus of that moment, so keys typed
// right after a Tab land where the Tab put the focus, and keys after one that opened a modal box
// go to the box; the mouse goes to the capture or to the window under the pointer then.
struct HostInput {
  enum class Kind { keyboard, mouseButton, mouseMove };
  Kind kind = Kind::keyboard;
  UINT message = 0;      // Keyboard: WM_KEYDOWN, WM_SYSKEYUP, WM_CHAR and so on.
  WPARAM wParam = 0;     // Keyboard: the key or character; mouse move: the buttons held.
  LPARAM lParam = 0;     // Keyboard: the key's flags.
  POINT screen{};        // Mouse: where the pointer was.
  bool pressed = false;  // Mouse button: pressed or released.
};

// Adds a host input at the end of the queue of input, which is taken after the posted messages.
void queueHostInput(const HostInput& input);
// The message an input becomes now; false when no window takes it, as a click on a disabled
// window or keys while none of our windows is active. `taking` tells that the message leaves
// the queue: a press on an inactive window then activates it first.
bool messageForInput(const HostInput& input, bool taking, MSG& msg);
// The queue reports every message it hands out, so the key state follows the messages read.
void noteRetrievedMessage(const MSG& msg);

}  // namespace platform
