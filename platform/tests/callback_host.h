#pragma once

#include <functional>
#include <memory>

#include "platform/hosts/headless_host.h"

// A headless screen whose input is whatever the test does when the program waits for input:
// the callback acts (or not) and says whether input came.
class CallbackHost final : public platform::Host {
 public:
  explicit CallbackHost(std::function<bool()> onWait) : onWait_(std::move(onWait)) {}

  SIZE screenSize() const override { return screen_.screenSize(); }
  void present(HWND, const RECT&) override {}
  bool waitForInput() override { return onWait_ && onWait_(); }

 private:
  platform::HeadlessHost screen_;
  std::function<bool()> onWait_;
};

inline void useCallbackHost(std::function<bool()> onWait) {
  platform::installHost(std::make_unique<CallbackHost>(std::move(onWait)));
}
