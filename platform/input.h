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

bool postInputMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Posts a message that the next retrieval returns before everything already waiting, as the
// character that TranslateMessage makes of a key press.
bool postNextMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// The queue reports every message it hands out, so the key state follows the messages read.
void noteRetrievedMessage(const MSG& msg);

}  // namespace platform
