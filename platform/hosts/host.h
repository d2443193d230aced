#pragma once

#include <memory>

#include <windows.h>

#include "platform/pixels/framebuffer.h"

namespace platform {

// What the window system needs from the machine it runs on: the screen's size, a way to show
// what a window drew, and a wait for the user's next input. The headless host only remembers
// the size; a desktop host shows each top-level window in a real window of the desktop.
class Host {
 public:
  virtual ~Host() = default;

  // The screen size of GetSystemMetrics and of the desktop window.
  virtual SIZE screenSize() const = 0;
  // Called after a window drew, with the top-level window whose pixels changed and the changed
  // rectangle in them (window coordinates of the top-level window, frame included).
  virtual void present(HWND topLevel, const RECT& changed) = 0;
  // Blocks until the user does something and hands it to the window system; false when no
  // input can come any more.
  virtual bool waitForInput() = 0;
  // True when the host shows top-level windows framed by a desktop of its own, which then draws
  // their captions and borders: ours would never be seen, so they are not drawn.
  virtual bool framesTopLevelWindows() const { return false; }
};

// The pixels of a top-level window as large as its window rectangle, as it last drew them;
// null for a window that has not drawn yet (or no top-level window).
const Framebuffer* windowSurface(HWND topLevel);

// The host in use. The first use opens the headless host with its default screen size.
Host& currentHost();
// Replaces the host, for instance by one with another screen size. Windows keep their places;
// every window is repainted.
void installHost(std::unique_ptr<Host> host);

}  // namespace platform
