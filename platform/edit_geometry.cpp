/*
 * Measures a single-line edit's text against its client area with the control's font, and maps
 * byte offsets to x positions and back while the text may be scrolled sideways. The constructor
 * measures the face, the text width and the client width once, and every method works from those
 * values. fits decides the mode: text that fits keeps its alignment and never scrolls, while wider
 * text starts at the left margin, shifted left by the scroll.
 */
#include "platform/edit_geometry.h"

#include <algorithm>

#include "platform/device_context.h"
#include "platform/font_face.h"
#include "platform/gbk_text.h"
#include "platform/text_drawing.h"

namespace platform {
namespace {

constexpr int textMargin = 1;

// The face of the control's font, measured outside of painting.
FontFace& faceFor(HWND window, HFONT font) {
  // A window DC is borrowed only to turn the font handle, or the default GUI font, into its face
  // for measuring.
  const HDC dc = GetDC(window);
  SelectObject(dc, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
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

EditGeometry::EditGeometry(HWND window, HFONT font, std::string_view text)
    : window_(window),
      face_(faceFor(window, font)),
      text_(text),
      textWidth_(textWidth(face_, text)),
      clientWidth_(clientWidthOf(window)) {}

bool EditGeometry::fits() const {
  return textWidth_ + 2 * textMargin <= clientWidth_;
}

int EditGeometry::offsetX(DWORD offset) const {
  return textWidth(face_, text_.substr(0, offset));
}

int EditGeometry::origin(int scroll) const {
  if (!fits()) return textMargin - scroll;
  const DWORD style = DWORD(GetWindowLongA(window_, GWL_STYLE));
  if (style & ES_CENTER) return (clientWidth_ - textWidth_) / 2;
  if (style & ES_RIGHT) return clientWidth_ - textMargin - textWidth_;
  return textMargin;
}

// Moves the scroll just far enough to show the caret: a client width of 100 leaves 98 visible
// pixels, so a caret at 150 with scroll 0 sets the scroll to 53.
int EditGeometry::scrollShowing(DWORD caret, int scroll) const {
  if (fits()) return 0;
  const int visible = clientWidth_ - 2 * textMargin;
  const int caretX = offsetX(caret);
  if (caretX < scroll) scroll = caretX;
  if (caretX > scroll + visible - 1) scroll = caretX - visible + 1;
  return std::clamp(scroll, 0, std::max(textWidth_ - visible + 1, 0));
}

// The caret passes each character whose middle lies at or left of the point, measured from the
// scrolled origin.
DWORD EditGeometry::boundaryNearest(int clientX, int scroll) const {
  const int x = clientX - origin(scroll);
  DWORD boundary = 0;
  for (const GbkCharacter& character : decodeGbk(text_)) {
    const DWORD end = DWORD(character.offset + character.length);
    if (x >= (offsetX(DWORD(character.offset)) + offsetX(end)) / 2) boundary = end;
  }
  return boundary;
}

}  // namespace platform
