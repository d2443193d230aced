#pragma once

#include <string>

#include <windows.h>

// What a script's input lines do to the machine. The Linux driver hands each event to the
// headless host's queue; the Windows driver synthesises it through the system's input queue and
// the real clipboard. Points are screen coordinates.
class InputDevice {
 public:
  virtual ~InputDevice() = default;

  virtual void pressMouseButton(POINT screen) = 0;
  virtual void releaseMouseButton(POINT screen) = 0;
  virtual void pressKey(BYTE virtualKey) = 0;
  virtual void releaseKey(BYTE virtualKey) = 0;
  // One character as the keyboard delivers it after translation: one or two GBK bytes.
  virtual void typeCharacter(const std::string& gbk) = 0;
  virtual void putOnClipboard(const std::string& gbk) = 0;
  // Another program's window becomes the active one, and later the program's window again.
  virtual void switchToOtherProgram() = 0;
  virtual void switchBack() = 0;
  // The close box of a top-level window; false when it has none.
  virtual bool closeBoxOnScreen(HWND window, RECT& box) = 0;
  // The screen's pixels inside `area` as a PNG file; false when it cannot be written.
  virtual bool writeShot(const std::string& file, const RECT& area) = 0;
};
