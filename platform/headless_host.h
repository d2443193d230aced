#pragma once

#include "platform/host.h"

namespace platform {

// A host whose screen is memory only. It cannot fail to open, has no input device, and is what
// tests and screenshots use.
class HeadlessHost final : public Host {
 public:
  static constexpr int defaultWidth = 1024;
  static constexpr int defaultHeight = 768;

  explicit HeadlessHost(int width = defaultWidth, int height = defaultHeight);

  Framebuffer& framebuffer() override { return screen_; }
  void present(const RECT& changed) override;
  bool waitForInput() override { return false; }

  // The union of everything presented since the last call, then forgets it.
  RECT takePresentedArea();

 private:
  Framebuffer screen_;
  RECT presented_{};
};

}  // namespace platform
