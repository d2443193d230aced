/*
 * Carries out what every control owes its parent: asking it for colours before painting, choosing
 * the font and transparent text, answering font messages, and sending WM_COMMAND notifications.
 */
#include "platform/controls/controls.h"

#include "platform/gdi/gdi_objects.h"

namespace platform {

HBRUSH askParentForColors(HWND control, HDC dc, UINT message) {
  const HWND parent = GetParent(control);
  const WPARAM wParam = reinterpret_cast<WPARAM>(dc);
  const LPARAM lParam = reinterpret_cast<LPARAM>(control);
  LRESULT brush = parent != nullptr ? SendMessageA(parent, message, wParam, lParam)
                                    : DefWindowProcA(control, message, wParam, lParam);
  // The parent's answer counts only if it names a known brush GDI object; anything else, zero
  // included, falls back to the default handling of the same message.
  const GdiObject* object = findGdiObject(reinterpret_cast<HGDIOBJ>(brush));
  if (object == nullptr || object->kind != GdiObject::Kind::brush) {
    brush = DefWindowProcA(control, message, wParam, lParam);
  }
  return reinterpret_cast<HBRUSH>(brush);
}

void selectControlText(HDC dc, HFONT font, bool disabled) {
  SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  if (disabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
}

std::optional<LRESULT> handleFontMessage(HWND control, HFONT& font, UINT message, WPARAM wParam,
                                         LPARAM lParam) {
  if (message == WM_GETFONT) return reinterpret_cast<LRESULT>(font);
  if (message != WM_SETFONT) return std::nullopt;
  font = reinterpret_cast<HFONT>(wParam);
  // The low word is WM_SETFONT's redraw flag; without it the new font shows at the next paint.
  if (LOWORD(lParam)) InvalidateRect(control, nullptr, TRUE);
  return 0;
}

void notifyParent(HWND control, WORD code) {
  const HWND parent = GetParent(control);
  // A control without a parent notifies no one.
  if (parent == nullptr) return;
  SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
               reinterpret_cast<LPARAM>(control));
}

}  // namespace platform
