/*
 * Paints custom label windows from the layout entry found through their control identifier. Each
 * paint fills the invalid area with the entry's stored background colour. For a non-empty caption
 * it then draws, in the default GUI font on a transparent background, an optional offset copy for
 * the text effect, and then the caption itself in the text colour on top of it.
 */
#include "frontend/label.h"

#include <string>

#include "frontend/main_window_layout.h"
#include "frontend/own_windows.h"

namespace {

UINT drawTextFlags(const FormUnit& unit) {
  UINT flags = DT_NOCLIP;
  if (unit.horizontalAlignment == HorizontalAlignment::centre) flags |= DT_CENTER;
  if (unit.horizontalAlignment == HorizontalAlignment::right) flags |= DT_RIGHT;
  // DrawText ignores DT_VCENTER on wrapped text, whose lines start at the top edge.
  if (unit.wordWrap) return flags | DT_WORDBREAK | DT_VCENTER;
  // A wrapped label returns above, before this point, so its verticalAlignment has no effect.
  flags |= DT_SINGLELINE;
  if (unit.verticalAlignment == VerticalAlignment::centre) flags |= DT_VCENTER;
  if (unit.verticalAlignment == VerticalAlignment::bottom) flags |= DT_BOTTOM;
  return flags;
}

void drawShifted(HDC dc, const std::string& text, RECT area, int shift, UINT flags) {
  OffsetRect(&area, shift, shift);
  DrawTextA(dc, text.c_str(), -1, &area, flags);
}

void drawEffect(HDC dc, const std::string& text, const RECT& client, TextEffect effect,
                UINT flags) {
  if (effect == TextEffect::none) return;
  SetTextColor(dc, effect == TextEffect::blackShadow ? RGB(0, 0, 0) : RGB(255, 255, 255));
  // whiteBelow puts a white copy 1 pixel down and right of the caption, and blackShadow a black
  // copy 2 pixels off. whiteAbove draws its white copy unshifted while paintLabel moves the
  // caption by 1, so the white shows up and to the left.
  const int shift = effect == TextEffect::whiteBelow    ? 1
                    : effect == TextEffect::blackShadow ? 2
                                                        : 0;
  drawShifted(dc, text, client, shift, flags);
}

std::string captionOf(HWND window) {
  // One character more than the length makes room for the terminator; the string is then cut to
  // the count actually copied. For "OK" that is a 3-byte buffer and a 2-character string.
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

void paintLabel(HWND window, const FormUnit& unit) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  fillWithStoredColor(dc, paint.rcPaint, unit.backgroundColor);
  const std::string caption = captionOf(window);
  if (!caption.empty()) {
    RECT client;
    GetClientRect(window, &client);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    const UINT flags = drawTextFlags(unit);
    drawEffect(dc, caption, client, unit.effect, flags);
    SetTextColor(dc, realColor(unit.textColor));
    drawShifted(dc, caption, client, unit.effect == TextEffect::whiteAbove ? 1 : 0, flags);
  }
  EndPaint(window, &paint);
}

}  // namespace

bool registerLabelClass(HINSTANCE instance) {
  return registerOwnClass(instance, kLabelClassName, labelWindowProc);
}

LRESULT CALLBACK labelWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    if (const FormUnit* unit = findFormUnitByControlId(GetDlgCtrlID(window))) {
      paintLabel(window, *unit);
      return 0;
    }
  }
  return DefWindowProcA(window, message, wParam, lParam);
}
