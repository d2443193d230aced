#include "frontend/group_box.h"

#include "frontend/native_control.h"
#include "frontend/notification_routing.h"

namespace {

// A group box draws only its frame and title and leaves its inside to its owner, so its whole
// rectangle is filled here, within the paint cycle: the DC is clipped to what needs painting, and
// the children, which a group box does not clip, are painted after it.
LRESULT fillGroupBox(HWND window, HDC dc) {
  RECT area;
  GetClientRect(window, &area);
  FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
  return 1;
}

LRESULT CALLBACK groupBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  const NativeControl* box = findNativeControl(window);
  if (box == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_ERASEBKGND) return fillGroupBox(window, reinterpret_cast<HDC>(wParam));
  bool routed = false;
  const LRESULT result = routeControlMessage(message, wParam, lParam, routed);
  if (routed) return result;
  return CallWindowProcA(box->nativeProcedure, window, message, wParam, lParam);
}

}  // namespace

void attachGroupBox(NativeControl& box) {
  subclassControl(box, groupBoxProc);
}
