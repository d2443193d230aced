/*
 * Draws, hit-tests and measures the non-client area of a window from its style bits and fixed
 * system metrics. frameThickness and edgeThickness give the two layers around the client area, and
 * captionRect and captionButton place the title band and its buttons in window coordinates.
 * paintFrame, hitTestFrame and closeBoxOnScreen all build on these same helpers, so what is drawn
 * and what is hit agree. paintFrame draws on a window DC whose clip has the client area taken out,
 * so it never touches client pixels.
 */
#include "platform/windows/nonclient_frame.h"

#include <string>

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text_drawing.h"
#include "platform/hosts/host.h"
#include "platform/windows/window_tree.h"

namespace platform {
namespace {

// The fill of the frame and of the caption band; the frame then gets a one-pixel outline in
// kBorderColor.
constexpr COLORREF kCaptionColor = RGB(255, 255, 255);
constexpr COLORREF kBorderColor = RGB(100, 100, 100);
constexpr COLORREF kGlyphColor = RGB(0, 0, 0);

// A thick frame wins over a dialog frame, and a plain border comes last: 4, 3, 1 or 0 pixels with
// the values GetSystemMetrics returns. WS_CAPTION contains WS_DLGFRAME, so a captioned window
// without WS_THICKFRAME gets the 3-pixel dialog frame.
int frameThickness(DWORD style, DWORD exStyle) {
  if (style & WS_THICKFRAME) return GetSystemMetrics(SM_CXFRAME);
  if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
    return GetSystemMetrics(SM_CXDLGFRAME);
  }
  return (style & WS_BORDER) ? GetSystemMetrics(SM_CXBORDER) : 0;
}

// The extra inset inside the frame: 2 pixels for a client edge, 1 for a static edge.
int edgeThickness(DWORD exStyle) {
  if (exStyle & WS_EX_CLIENTEDGE) return GetSystemMetrics(SM_CXEDGE);
  return (exStyle & WS_EX_STATICEDGE) ? GetSystemMetrics(SM_CXBORDER) : 0;
}

// The classic sunken edge: shadow above and left, light below and right, two pixels deep.
void drawClientEdge(HDC dc, const RECT& area) {
  const RECT outer = area;
  const RECT inner{area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
  // Row 0 colours the outer ring and row 1 the inner one; column 0 is used for top and left,
  // column 1 for bottom and right.
  const COLORREF colors[2][2] = {{GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT)},
                                 {GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)}};
  const RECT* rects[2] = {&outer, &inner};
  for (int i = 0; i < 2; ++i) {
    const RECT& r = *rects[i];
    // The top and left lines stop one pixel short, so the bottom and right lines drawn after them
    // own the far corners.
    fillRectangle(dc, {r.left, r.top, r.right - 1, r.top + 1}, colors[i][0]);
    fillRectangle(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, colors[i][0]);
    fillRectangle(dc, {r.left, r.bottom - 1, r.right, r.bottom}, colors[i][1]);
    fillRectangle(dc, {r.right - 1, r.top, r.right, r.bottom}, colors[i][1]);
  }
}

// Falls back from the window's own small icon to its class's, then to the big icon, which may be
// null; drawCaption then leaves no room for an icon.
HICON smallIconOf(const Window& window) {
  if (window.smallIcon != nullptr) return window.smallIcon;
  if (window.windowClass->smallIcon != nullptr) return window.windowClass->smallIcon;
  return window.bigIcon;
}

// The caption band in window coordinates.
RECT captionRect(const Window& window) {
  // Example: a 300-pixel-wide window with WS_THICKFRAME gets {4, 4, 296, 27}.
  const int frame = frameThickness(window.style, window.exStyle);
  const int width = window.rect.right - window.rect.left;
  return {frame, frame, width - frame, frame + GetSystemMetrics(SM_CYCAPTION)};
}

// The caption buttons from the right: 0 the close box, 1 the minimise box.
RECT captionButton(const RECT& caption, int index) {
  // Each button is SM_CXSIZE (36) wide: for a caption ending at 296, index 0 spans 260..296 and
  // index 1 spans 224..260.
  const int width = GetSystemMetrics(SM_CXSIZE);
  return {caption.right - width * (index + 1), caption.top, caption.right - width * index,
          caption.bottom};
}

// Half-open, as RECTs are filled: a point on the right or bottom edge is outside.
bool inside(const RECT& rect, POINT point) {
  return point.x >= rect.left && point.x < rect.right && point.y >= rect.top &&
         point.y < rect.bottom;
}

void drawCaptionButtons(HDC dc, const Window& window, const RECT& caption) {
  const int width = GetSystemMetrics(SM_CXSIZE);
  const int middle = (caption.top + caption.bottom) / 2;
  RECT button{caption.right - width, caption.top, caption.right, caption.bottom};
  const int glyph = 10;
  // The 10-pixel glyph is centred in the 36-pixel button, 13 pixels in; with a caption from 4 to
  // 27 the middle is 15 and the cross spans 10..20.
  const int glyphLeft = button.left + (width - glyph) / 2;
  drawCross(dc, {glyphLeft, middle - glyph / 2, glyphLeft + glyph, middle + glyph / 2},
            kGlyphColor);
  // The minimise glyph is a one-pixel bar at the same offset one button further left, the box that
  // captionButton index 1 hit-tests.
  if (window.style & WS_MINIMIZEBOX) {
    fillRectangle(dc, {glyphLeft - width, middle, glyphLeft - width + glyph, middle + 1},
                  kGlyphColor);
  }
}

void drawCaption(HDC dc, const Window& window, const RECT& caption) {
  fillRectangle(dc, caption, kCaptionColor);
  // Without an icon the title starts 8 pixels in. With one, the 16-pixel icon sits 6 pixels in and
  // (23 - 16) / 2 = 3 down, and the title starts 6 pixels after it, 28 in.
  int textLeft = caption.left + 8;
  if (const HICON icon = smallIconOf(window)) {
    const int size = GetSystemMetrics(SM_CXSMICON);
    const int top = caption.top + (caption.bottom - caption.top - size) / 2;
    DrawIconEx(dc, caption.left + 6, top, icon, size, size, 0, nullptr, DI_NORMAL);
    textLeft = caption.left + 6 + size + 6;
  }
  const DeviceContext* context = findDeviceContext(dc);
  // Room for one or two buttons, 36 or 72 pixels, is kept at the right; textArea clips the title
  // short of it.
  const int buttons = GetSystemMetrics(SM_CXSIZE) * ((window.style & WS_MINIMIZEBOX) ? 2 : 1);
  RECT textArea{textLeft, caption.top, caption.right - buttons, caption.bottom};
  SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
  SetBkMode(dc, TRANSPARENT);
  const int textHeight = selectedFace(*context).height();
  drawTextLine(*context, textLeft, (caption.top + caption.bottom - textHeight) / 2, window.text,
               &textArea);
  if (window.style & WS_SYSMENU) drawCaptionButtons(dc, window, caption);
}

}  // namespace

// WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, and both must be set.
bool hasCaption(DWORD style) {
  return (style & WS_CAPTION) == WS_CAPTION;
}

// Example: WS_OVERLAPPEDWINDOW with WS_EX_CLIENTEDGE gives 4 + 2 = 6 on the left, right and bottom
// and 6 + 23 = 29 at the top.
RECT frameInsets(DWORD style, DWORD exStyle, bool isDesktop) {
  if (isDesktop) return {};
  const int side = frameThickness(style, exStyle) + edgeThickness(exStyle);
  const int caption = hasCaption(style) ? GetSystemMetrics(SM_CYCAPTION) : 0;
  return {side, side + caption, side, side};
}

// The screen point is moved into window coordinates first. Every non-client point outside the
// caption band, frame and edge included, answers HTBORDER. The buttons count only with WS_SYSMENU,
// the same condition under which drawCaption draws them.
LRESULT hitTestFrame(const Window& window, POINT screen) {
  const RECT outer = windowRectOnScreen(window);
  const POINT point{screen.x - outer.left, screen.y - outer.top};
  if (!inside({0, 0, outer.right - outer.left, outer.bottom - outer.top}, point)) {
    return HTNOWHERE;
  }
  if (inside(clientRectInWindow(window), point)) return HTCLIENT;
  if (!hasCaption(window.style)) return HTBORDER;
  const RECT caption = captionRect(window);
  if (!inside(caption, point)) return HTBORDER;
  if (window.style & WS_SYSMENU) {
    if (inside(captionButton(caption, 0), point)) return HTCLOSE;
    if ((window.style & WS_MINIMIZEBOX) && inside(captionButton(caption, 1), point)) {
      return HTMINBUTTON;
    }
  }
  return HTCAPTION;
}

// box is written only when true is returned: the close button's window rect shifted by the
// window's screen top-left.
bool closeBoxOnScreen(HWND handle, RECT& box) {
  const Window* window = findWindow(handle);
  if (window == nullptr || !hasCaption(window->style) || !(window->style & WS_SYSMENU)) {
    return false;
  }
  const RECT outer = windowRectOnScreen(*window);
  box = offsetBy(captionButton(captionRect(*window), 0), outer.left, outer.top);
  return true;
}

void paintFrame(const Window& window) {
  const RECT insets = nonClientInsets(window);
  if (insets.left == 0 && insets.top == 0 && insets.right == 0 && insets.bottom == 0) return;
  // When the host frames top-level windows itself, nothing is painted here.
  if (isTopLevel(window) && currentHost().framesTopLevelWindows()) return;
  const HDC dc = GetWindowDC(window.handle);
  const RECT outer{0, 0, window.rect.right - window.rect.left,
                   window.rect.bottom - window.rect.top};
  // The clip is in screen coordinates and the DC origin is the window's screen top-left, so this
  // offset turns the client rect into screen coordinates before it is cut out of the clip.
  if (DeviceContext* context = findDeviceContext(dc)) {
    context->clip.subtract(
        offsetBy(clientRectInWindow(window), context->origin.x, context->origin.y));
  }
  const int frame = frameThickness(window.style, window.exStyle);
  if (frame > 0) {
    fillRectangle(dc, outer, kCaptionColor);
    frameRectangle(dc, outer, kBorderColor);
  }
  if (hasCaption(window.style)) {
    const int captionHeight = GetSystemMetrics(SM_CYCAPTION);
    drawCaption(dc, window, {frame, frame, outer.right - frame, frame + captionHeight});
  }
  if (edgeThickness(window.exStyle) > 0) {
    // The edge ring starts below the caption: with a top inset of 29 and a 2-pixel edge its top is
    // 27, where the caption band ends.
    const RECT edge{frame, insets.top - edgeThickness(window.exStyle), outer.right - frame,
                    outer.bottom - frame};
    drawClientEdge(dc, edge);
  }
  // Releasing the DC presents what was drawn.
  ReleaseDC(window.handle, dc);
}

}  // namespace platform
