/*
 * Writes composed screen pictures to PNG; the window form first paints everything pending so the
 * picture is current.
 */
#include "platform/windows/screenshot.h"

#include "platform/pixels/png_writer.h"
#include "platform/windows/screen_composition.h"

namespace platform {

bool writeScreenPicture(const std::string& path, const RECT& area) {
  const Framebuffer picture = composeScreen(area);
  return picture.width() > 0 && writePng(path, picture, picture.bounds());
}

bool writeWindowScreenshot(HWND window, const std::string& path) {
  RECT area;
  // The rectangle is read before painting; an unknown window ends here.
  if (!GetWindowRect(window, &area)) return false;
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  return writeScreenPicture(path, area);
}

}  // namespace platform
