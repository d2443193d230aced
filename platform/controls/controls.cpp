#include "platform/controls/controls.h"

#include "platform/gdi/gdi_objects.h"

namespace platform {

HBRUSH askParentForColors(HWND control, HDC dc, UINT message) {
  const HWND parent = GetParent(control);
  const WPARAM wParam = reinterpret_cast<WPARAM>(dc);
  const LPARAM lParam = reinterpret_cast<LPARAM>(control);
  LRESULT brush = parent != nullptr ? SendMessageA(parent, message, wParam, lParam)
                                    : DefWindowProcA(control, message, wParam, lParam);
  const GdiObject* object = findGdiObject(reinterpret_cast<HGDIOBJ>(brush));
  if (object == nullptr || object->kind != GdiObject::Kind::brush) {
    brush = DefWindowProcA(control, message, wParam, lParam);
  }
  return reinterpret_cast<HBRUSH>(brush);
}

void notifyParent(HWND control, WORD code) {
  const HWND parent = GetParent(control);
  if (parent == nullptr) return;
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace platform
