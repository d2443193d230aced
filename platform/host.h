#pragma once

#include <memory>

#include <windows.h>

#include "platform/framebuffer.h"

namespace platform {

// What the window system needs from the machine it runs on: a screen to draw into, a way to show
// what changed, and a wait for the user's next input. The headless host keeps the screen in
// memory; a desktop host shows it in a real window.
class Host {
 public:
  virtual ~Host() = default;

  // The screen. Windows draw into it directly; its size is the screen size of GetSystemMetrics.
  virtual Framebuffer& framebuffer() = 0;
  // Called after drawing with the screen rectangle that changed.
  virtual void present(const RECT& changed) = 0;
  // Blocks until the user does something and hands it to the window system; false when no
  // input can come any more.
  virtual bool waitForInput() = 0;
};

// The host in use. The first use opens the headless host with its default screen size.
Host& currentHost();
// Replaces the host, for instance by one with another screen size. Windows keep their places;
// the whole screen is repainted.
void installHost(std::unique_ptr<Host> host);

}  // namespace platform
