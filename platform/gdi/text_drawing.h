#pragma once

#include <string_view>

#include <windows.h>

namespace platform {

class FontFace;
struct DeviceContext;

// How far a character moves the pen, in pixels; CR and LF take no room.
int advanceOf(FontFace& face, char32_t code);
// The width of a one-line text in pixels.
int textWidth(FontFace& face, std::string_view text);
// Draws one line of text with its top-left corner at (x, top) in the DC's coordinates, in the
// DC's text colour and font; an opaque background mode fills the line's cell first. Only the
// part inside `limit` (DC coordinates) is drawn, unless limit is null.
void drawTextLine(const DeviceContext& dc, int x, int top, std::string_view text,
                  const RECT* limit);

}  // namespace platform
