#pragma once

#include "platform/hosts/host.h"

namespace platform {

// A host without a display. It cannot fail to open and has no input device; tests and the
// driver use it, and see the screen through a composed picture (screen_composition.h).
class HeadlessHost final : public Host {
 public:
  static constexpr int kDefaultWidth = 1024;
  static constexpr int kDefaultHeight = 768;

  explicit HeadlessHost(int width = kDefaultWidth, int height = kDefaultHeight);

  SIZE screenSize() const override { return size_; }
  void present(HWND, const RECT&) override {}
  bool waitForInput() override { return false; }

 private:
  SIZE size_;
};

}  // namespace platform
