/*
 * Measures and draws single lines of GBK-encoded text with the face selected into a device
 * context, and answers GetTextExtentPoint32A and GetTextMetricsA from that face. Text is decoded
 * to characters and each is taken as a glyph of the face; a width is the sum of advances, so
 * measuring and drawing agree. Carriage return and line feed take no room and are not drawn.
 */
#include "platform/gdi/text_drawing.h"

#include "charset/gbk_text.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"

namespace platform {
namespace {
bool takesNoRoom(char32_t code) {
  return code == '\r' || code == '\n';
}
}  // namespace

int advanceOf(FontFace& face, char32_t code) {
  return takesNoRoom(code) ? 0 : face.glyph(code).advance;
}

int textWidth(FontFace& face, std::string_view text) {
  int width = 0;
  for (const charset::GbkCharacter& character : charset::decodeGbk(text))
    width += advanceOf(face, character.code);
  return width;
}

void drawTextLine(const DeviceContext& dc, int x, int top, std::string_view text,
                  const RECT* limit) {
  if (dc.surface == nullptr) return;
  Framebuffer& surface = *dc.surface;
  FontFace& face = selectedFace(dc);
  // A copy, so the limit narrows the clip for this call only.
  Region clip = dc.clip;
  if (limit != nullptr) clip.intersect(offsetBy(*limit, dc.origin.x, dc.origin.y));
  const int left = dc.origin.x + x;
  // top is the line's top edge; the baseline lies one ascent below it.
  const int baseline = dc.origin.y + top + face.ascent();
  // The opaque cell, the measured width by the face height, is filled first so glyphs blend over
  // it.
  if (dc.backgroundMode == OPAQUE) {
    const RECT cell{left, dc.origin.y + top, left + textWidth(face, text),
                    dc.origin.y + top + face.height()};
    surface.fill(clip, cell, dc.backgroundColor);
  }
  // A glyph wholly outside the clip is only stepped over: a long line mostly is.
  const RECT bounds = clip.bounds();
  int pen = left;
  for (const charset::GbkCharacter& character : charset::decodeGbk(text)) {
    if (takesNoRoom(character.code)) continue;
    const FontFace::Glyph& glyph = face.glyph(character.code);
    const int glyphLeft = pen + glyph.left;
    // Only the horizontal extent is tested against the clip bounds; vertical clipping is left to
    // blendCoverage.
    if (glyphLeft >= bounds.right || glyphLeft + glyph.width <= bounds.left) {
      pen += glyph.advance;
      continue;
    }
    // glyph.top is measured up from the baseline, hence the subtraction.
    surface.blendCoverage(clip, glyphLeft, baseline - glyph.top, glyph.width, glyph.height,
                          glyph.coverage.data(), dc.textColor);
    pen += glyph.advance;
  }
}

}  // namespace platform

using platform::findDeviceContext;

BOOL WINAPI GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
  const platform::DeviceContext* dc = findDeviceContext(hdc);
  // A null string is accepted only with a count of zero.
  if (dc == nullptr || psizl == nullptr || c < 0 || (lpString == nullptr && c > 0)) return FALSE;
  platform::FontFace& face = platform::selectedFace(*dc);
  // c counts bytes, not characters, so a double-byte GBK character uses two of it.
  psizl->cx = c == 0 ? 0 : platform::textWidth(face, std::string_view(lpString, c));
  psizl->cy = face.height();
  return TRUE;
}

BOOL WINAPI GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
  const platform::DeviceContext* dc = findDeviceContext(hdc);
  if (dc == nullptr || lptm == nullptr) return FALSE;
  platform::FontFace& face = platform::selectedFace(*dc);
  *lptm = {};
  lptm->tmHeight = face.height();
  lptm->tmAscent = face.ascent();
  lptm->tmDescent = face.descent();
  // The average width is taken as the advance of 'x'.
  lptm->tmAveCharWidth = face.glyph('x').advance;
  lptm->tmMaxCharWidth = face.glyph(0x5434).advance;  // 吴, a full-width character.
  lptm->tmWeight = 400;
  lptm->tmFirstChar = 0x20;
  lptm->tmLastChar = 0xFF;
  lptm->tmDefaultChar = 0x1F;
  lptm->tmBreakChar = 0x20;
  lptm->tmCharSet = 134;  // GB2312_CHARSET
  return TRUE;
}
