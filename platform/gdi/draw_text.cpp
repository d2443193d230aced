// DrawTextA: splits a text into lines (at CR LF, and where DT_WORDBREAK asks, at blanks and
// between double-byte characters), then places the lines in the rectangle.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "charset/gbk_text.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/text_drawing.h"

namespace platform {
namespace {

// Without DT_NOPREFIX an ampersand marks the next character and "&&" stands for "&".
std::string withoutPrefixes(std::string_view text) {
  // Each '&' is dropped and the character after it is kept, so "A&&B&c" becomes "A&Bc". A lone '&'
  // at the end vanishes.
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      result += text[i];
    } else if (i + 1 < text.size()) {
      result += text[++i];
    }
  }
  return result;
}

std::vector<std::string> paragraphs(const std::string& text) {
  // Starts with one empty paragraph, so an empty text still gives one line. CR LF, a lone CR and a
  // lone LF each start a new paragraph, so "a\r\nb\n" gives "a", "b" and "".
  std::vector<std::string> result(1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      result.emplace_back();
    } else {
      result.back() += text[i];
    }
  }
  return result;
}

// A line may end after a blank, or before or after a double-byte character.
bool mayBreakBefore(const std::vector<charset::GbkCharacter>& characters, std::size_t i) {
  // A break is never allowed before the first character, so every line keeps at least one
  // character.
  if (i == 0) return false;
  return characters[i - 1].code == ' ' || characters[i - 1].length == 2 ||
         (characters[i].length == 2 && characters[i].code != ' ');
}

std::string trimmedRight(std::string line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

void wrapParagraph(FontFace& face, const std::string& paragraph, int width,
                   std::vector<std::string>& lines) {
  // Works on decoded characters so that a double-byte character is never split; each character's
  // offset maps back to bytes in the paragraph.
  const std::vector<charset::GbkCharacter> characters = charset::decodeGbk(paragraph);
  std::size_t lineStart = 0;
  while (lineStart < characters.size()) {
    int used = 0;
    std::size_t end = lineStart;
    std::size_t lastBreak = lineStart;
    // Takes characters while they fit. A blank never stops the scan, so blanks may hang past the
    // width and are trimmed afterwards. The first character is always taken, even when it alone is
    // wider than the line.
    while (end < characters.size()) {
      if (end > lineStart && mayBreakBefore(characters, end)) lastBreak = end;
      const int advance = face.glyph(characters[end].code).advance;
      if (used + advance > width && end > lineStart && characters[end].code != ' ') break;
      used += advance;
      ++end;
    }
    // When the text overflowed, the line goes back to the last break after its start. For example,
    // at width 30 with 10-pixel glyphs, "ab cd" stops at c, and the break before c gives "ab " and
    // then "cd". Without such a break the line is cut where it overflowed.
    if (end < characters.size() && lastBreak > lineStart) end = lastBreak;
    const int from = characters[lineStart].offset;
    const int to = end < characters.size() ? characters[end].offset : int(paragraph.size());
    lines.push_back(trimmedRight(paragraph.substr(from, to - from)));
    lineStart = end;
    while (lineStart < characters.size() && characters[lineStart].code == ' ') ++lineStart;
  }
  // An empty paragraph still yields one empty line, so blank lines in the text are kept.
  if (characters.empty()) lines.emplace_back();
}

std::vector<std::string> layoutLines(FontFace& face, const std::string& text, UINT format,
                                     int width) {
  // A single line is never split or wrapped, and any CR or LF in it stays as it is.
  if (format & DT_SINGLELINE) return {text};
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs(text)) {
    if (format & DT_WORDBREAK) {
      wrapParagraph(face, paragraph, width, lines);
    } else {
      lines.push_back(paragraph);
    }
  }
  return lines;
}

int firstLineTop(const RECT& area, UINT format, int textHeight) {
  if ((format & DT_SINGLELINE) && (format & DT_VCENTER)) {
    // Vertical centring and bottom alignment apply only with DT_SINGLELINE. For example, top 0,
    // bottom 30 and text 12 high gives a top of 9.
    return (area.top + area.bottom - textHeight) / 2;
  }
  if ((format & DT_SINGLELINE) && (format & DT_BOTTOM)) return area.bottom - textHeight;
  return area.top;
}

int lineLeft(const RECT& area, UINT format, int lineWidth) {
  if (format & DT_CENTER) return (area.left + area.right - lineWidth) / 2;
  if (format & DT_RIGHT) return area.right - lineWidth;
  return area.left;
}

}  // namespace
}  // namespace platform

int WINAPI DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
  using namespace platform;
  const DeviceContext* dc = findDeviceContext(hdc);
  if (dc == nullptr || lprc == nullptr || lpchText == nullptr) return 0;
  // A negative count means the text runs to its zero byte.
  const std::size_t length = cchText < 0 ? std::strlen(lpchText) : std::size_t(cchText);
  std::string text(lpchText, length);
  if (!(format & DT_NOPREFIX)) text = withoutPrefixes(text);
  FontFace& face = selectedFace(*dc);
  // Lines wrap at the rectangle's width, which with DT_CALCRECT is the width the caller offers.
  const std::vector<std::string> lines = layoutLines(face, text, format, lprc->right - lprc->left);
  const int lineHeight = face.height();
  const int textHeight = lineHeight * int(lines.size());
  // Only measures: sets the rectangle to the widest line and the total height, draws nothing, and
  // returns that height.
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, textWidth(face, line));
    lprc->right = lprc->left + widest;
    lprc->bottom = lprc->top + textHeight;
    return textHeight;
  }
  const RECT* limit = (format & DT_NOCLIP) ? nullptr : lprc;
  int top = firstLineTop(*lprc, format, textHeight);
  for (const std::string& line : lines) {
    drawTextLine(*dc, lineLeft(*lprc, format, textWidth(face, line)), top, line, limit);
    top += lineHeight;
  }
  // Returns the distance from the rectangle's top to the bottom of the last line. For one centred
  // 12-pixel line in a rectangle from 0 to 30, that is 9 + 12 = 21.
  return top - lprc->top;
}
