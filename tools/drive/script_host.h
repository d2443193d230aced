#pragma once

#include <functional>
#include <istream>
#include <ostream>

#include "platform/hosts/headless_host.h"
#include "tools/drive/input_device.h"
#include "tools/drive/script_runner.h"

// The headless screen with a script as its input device: whenever the program waits for input,
// the script gives it the next event (ScriptRunner), through the headless host's input queue.
class ScriptHost final : public platform::Host, private InputDevice {
 public:
  ScriptHost(int screenWidth, int screenHeight, std::istream& script, std::ostream& out,
             std::ostream& errors);

  SIZE screenSize() const override { return screen_.screenSize(); }
  void present(HWND, const RECT&) override {}
  bool waitForInput() override;
  // Called each time the program waits for input, before anything is carried out.
  void setWaitObserver(std::function<void()> observer) { waitObserver_ = std::move(observer); }
  ScriptRunner& runner() { return runner_; }

 private:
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

  platform::HeadlessHost screen_;
  ScriptRunner runner_;
  std::function<void()> waitObserver_;
};
