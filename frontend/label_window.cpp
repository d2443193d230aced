/*
 * Registers a private window class whose windows paint their own caption from the layout entry
 * found by their control identifier. Each paint fills the invalid area with the stored background.
 * For a non-empty caption it then draws, in the default GUI font on a transparent background, an
 * optional offset copy for the effect, and then the caption itself in the text colour.
 */
#include "frontend/label_window.h"

#include <string>

#include "frontend/main_window_layout.h"

namespace {

COLORREF realColor(std::uint32_t stored) {
  // The stored value buttonFaceColor stands for the current system button-face colour; any other
  // value is used as a COLORREF.
  return stored == buttonFaceColor ? GetSysColor(COLOR_BTNFACE) : COLORREF(stored);
}

void fillBackground(HDC dc, const RECT& area, std::uint32_t stored) {
  if (stored == buttonFaceColor) {
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    return;
  }
  // A brush of the stored colour is made for this fill alone and deleted at once; the system brush
  // above is left alone.
  const HBRUSH brush = CreateSolidBrush(COLORREF(stored));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

UINT drawTextFlags(const FormUnit& unit) {
  UINT flags = DT_NOCLIP;
  // Values 1 and 2 give DT_CENTER and DT_RIGHT; any other value leaves the text at the left.
  if (unit.horizontalAlignment == 1) flags |= DT_CENTER;
  if (unit.horizontalAlignment == 2) flags |= DT_RIGHT;
  // DrawText ignores DT_VCENTER on wrapped text, whose lines start at the top edge.
  if (unit.wordWrap) return flags | DT_WORDBREAK | DT_VCENTER;
  flags |= DT_SINGLELINE;
  if (unit.verticalAlignment == 1) flags |= DT_VCENTER;
  if (unit.verticalAlignment == 2) flags |= DT_BOTTOM;
  return flags;
}

void drawShifted(HDC dc, const std::string& text, RECT area, int shift, UINT flags) {
  OffsetRect(&area, shift, shift);
  DrawTextA(dc, text.c_str(), -1, &area, flags);
}

void drawEffect(HDC dc, const std::string& text, const RECT& client, int effect, UINT flags) {
  if (effect == 0) return;
  SetTextColor(dc, effect == 3 ? RGB(0, 0, 0) : RGB(255, 255, 255));
  // Traced by effect value: 1 draws white 1 pixel down and right, and 3 draws black 2 pixels off.
  // 2 draws white unshifted, and paintLabel then moves the caption by 1; 0 draws nothing.
  drawShifted(dc, text, client, effect == 1 ? 1 : effect == 3 ? 2 : 0, flags);
}

std::string captionOf(HWND window) {
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

void paintLabel(HWND window, const FormUnit& unit) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  fillBackground(dc, paint.rcPaint, unit.backgroundColor);
  const std::string caption = captionOf(window);
  if (!caption.empty()) {
    RECT client;
    GetClientRect(window, &client);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    const UINT flags = drawTextFlags(unit);
    drawEffect(dc, caption, client, unit.effect, flags);
    SetTextColor(dc, realColor(unit.textColor));
    drawShifted(dc, caption, client, unit.effect == 2 ? 1 : 0, flags);
  }
  EndPaint(window, &paint);
}

}  // namespace

bool registerLabelClass(HINSTANCE instance) {
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof(windowClass);
  // CS_HREDRAW and CS_VREDRAW repaint the whole label when it is resized, which centred or
  // right-aligned text needs.
  windowClass.style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
  windowClass.lpfnWndProc = labelWindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.lpszClassName = labelClassName;
  return RegisterClassExA(&windowClass) != 0;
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
