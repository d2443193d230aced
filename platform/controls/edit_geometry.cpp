/*
 * Places a single-line edit control's text in its client area. The constructor measures the
 * control's font, brings the shared EditLayout up to date with the text, and caches the text width
 * and client width. The other methods use those cached widths and the control's style to convert
 * between byte offsets, layout x (from the first character) and client x. `origin` is where those
 * two x systems meet.
 */
#include "platform/controls/edit_geometry.h"

#include <algorithm>

#include "platform/controls/edit_layout.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"

namespace platform {
namespace {

// Pixels kept clear at each side of the text. `fits` and the scrolled origin both count them.
constexpr int kTextMargin = 1;

// The face of the control's font, measured outside of painting.
FontFace& faceFor(HWND window, HFONT font) {
  const HDC dc = GetDC(window);
  SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  // The face is looked up while the font is still selected, before the DC is released. A null font
  // falls back to the default GUI font.
  FontFace& face = selectedFace(*findDeviceContext(dc));
  ReleaseDC(window, dc);
  return face;
}

int clientWidthOf(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  return client.right;
}

}  // namespace

// The layout is the control's own, kept from one geometry to the next.
EditGeometry::EditGeometry(HWND window, HFONT font, EditLayout& layout, std::string_view text)
    : window_(window),
      face_(faceFor(window, font)),
      layout_(layout),
      clientWidth_(clientWidthOf(window)) {
  layout.update(face_, text);
  textWidth_ = layout.width();
}

bool EditGeometry::fits() const {
  // Both margins count: with a client width of 100, text up to 98 pixels wide fits.
  return textWidth_ + 2 * kTextMargin <= clientWidth_;
}

int EditGeometry::offsetX(DWORD offset) const {
  return layout_.offsetX(offset);
}

int EditGeometry::origin(int scroll) const {
  // Scrolled text ignores alignment: with scroll 30 the first character starts at 1 - 30 = -29.
  if (!fits()) return kTextMargin - scroll;
  const DWORD style = DWORD(GetWindowLongA(window_, GWL_STYLE));
  // Text 60 pixels wide in a client 100 pixels wide starts at 20. ES_CENTER is checked before
  // ES_RIGHT, so it wins.
  if (style & ES_CENTER) return (clientWidth_ - textWidth_) / 2;
  if (style & ES_RIGHT) return clientWidth_ - kTextMargin - textWidth_;
  return kTextMargin;
}

int EditGeometry::scrollShowing(DWORD caret, int scroll) const {
  if (fits()) return 0;
  const int visible = clientWidth_ - 2 * kTextMargin;
  const int caretX = offsetX(caret);
  if (caretX < scroll) scroll = caretX;
  // Client 100 (visible 98), scroll 0, caret at 250: the scroll becomes 250 - 98 + 1 = 153.
  if (caretX > scroll + visible - 1) scroll = caretX - visible + 1;
  // The upper limit lets the text's end plus one caret pixel show: for text 300 wide it is 203.
  return std::clamp(scroll, 0, std::max(textWidth_ - visible + 1, 0));
}

DWORD EditGeometry::boundaryNearest(int clientX, int scroll) const {
  return layout_.boundaryNearest(clientX - origin(scroll));
}

}  // namespace platform
