/*
 * Saves a window as a PNG by reading its window rectangle straight out of the host's framebuffer.
 */
#include "platform/screenshot.h"

#include "platform/host.h"
#include "platform/png_writer.h"

namespace platform {

bool writeWindowScreenshot(HWND window, const std::string& path) {
  RECT area;
  if (!GetWindowRect(window, &area)) return false;
  // Flushes the pending paints of every window first, so the framebuffer holds what the screen
  // should show.
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return writePng(path, currentHost().framebuffer(), area);
}

}  // namespace platform
