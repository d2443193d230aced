#pragma once

#include <set>

#include "tools/drive/input_device.h"

// The script's input on Windows, the way a user's reaches a program: mouse and keyboard events
// synthesised into the system's input queue (SendInput), the real clipboard, another top-level
// window to switch to, and the screen's real pixels for pictures.
class WindowsInput final : public InputDevice {
 public:
  WindowsInput();
  ~WindowsInput() override;

  void pressMouseButton(POINT screen) override;
  void releaseMouseButton(POINT screen) override;
  void pressKey(BYTE virtualKey) override;
  void releaseKey(BYTE virtualKey) override;
  void typeCharacter(const std::string& gbk) override;
  void putOnClipboard(const std::string& gbk) override;
  void switchToOtherProgram() override;
  void switchBack() override;
  bool closeBoxOnScreen(HWND window, RECT& box) override;
  bool writeShot(const std::string& file, const RECT& area) override;

  // Lets go of every key and button still held, as a user's hands leave the keyboard: the
  // system's key state outlives the program.
  void releaseEverything();

 private:
  HWND clipboardOwner_ = nullptr;
  HWND otherProgram_ = nullptr;
  HWND switchedFrom_ = nullptr;
  std::set<BYTE> heldKeys_;
  bool buttonHeld_ = false;
  POINT buttonAt_{};
};
