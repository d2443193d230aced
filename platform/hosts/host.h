#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <windows.h>

#include "platform/pixels/framebuffer.h"

namespace platform {

// The seam between the window system and the machine it runs on. Windows, controls and the
// message queue call down into the current Host; a host sees the windows only through the
// public Windows API, the input calls of input.h and the few questions below.

// What the window system needs from the machine it runs on: the screen's size, a way to show
// what a window drew, a wait for the user's next input and the desktop's clipboard. The headless
// host only remembers the size; a desktop host shows each top-level window in a real window of
// the desktop.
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
  // A host on a desktop shares the clipboard with the other programs. Its text in the program's
  // code page (GBK), or nothing when the desktop has none (or there is no desktop): the process
  // then keeps the text it last had.
  virtual std::optional<std::string> desktopClipboardText() { return std::nullopt; }
  // Every text the program puts on the clipboard, in GBK.
  virtual void setDesktopClipboardText(const std::string& /*gbk*/) {}
};

// What a host that shows top-level windows elsewhere may ask of the window system, besides the
// public API (titles, places, visibility, owners and z-order come from there).

// The pixels of a top-level window as large as its window rectangle, as it last drew them;
// null for a window that has not drawn yet (or no top-level window).
const Framebuffer* windowSurface(HWND topLevel);

// The picture a top-level window shows for its icon on the desktop: its big icon, else its
// class's. Straight-alpha 0xAARRGGBB pixels, top row first.
struct IconPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};
// Nothing for a window without an icon, or one that cannot be drawn.
std::optional<IconPicture> windowIconPicture(HWND topLevel);

// The host in use. The first use opens the headless host with its default screen size.
Host& currentHost();
// Replaces the host, for instance by one with another screen size. Windows keep their places;
// every window is repainted.
void installHost(std::unique_ptr<Host> host);

}  // namespace platform
