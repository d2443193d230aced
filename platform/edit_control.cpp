// The single-line EDIT control: it keeps its own text, selection and length limit, tells its
// parent about changes, and paints itself.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/clipboard.h"
#include "platform/controls.h"
#include "platform/device_context.h"
#include "platform/font_face.h"
#include "platform/gbk_text.h"
#include "platform/shapes.h"
#include "platform/text_drawing.h"

namespace platform {
namespace {

// The length limit in bytes that a new control starts with.
constexpr DWORD defaultLimit = 30000;
// The limit that EM_LIMITTEXT sets when it is asked for 0.
constexpr DWORD largestLimit = 0x7FFFFFFE;
// The least gap in pixels between the client area's left edge and the text, for every alignment.
constexpr int textMargin = 1;

// Offsets are byte offsets into text, and every writer in this file keeps selectionStart at or
// below selectionEnd.
struct EditState {
  std::string text;
  DWORD selectionStart = 0;
  DWORD selectionEnd = 0;
  DWORD limit = defaultLimit;
  HFONT font = nullptr;
  char pendingLeadByte = 0;  // The first byte of a double-byte character being typed.
};

// One state per window handle: editWindowProc makes it at WM_NCCREATE and erases it at
// WM_NCDESTROY.
std::unordered_map<HWND, EditState>& states() {
  static std::unordered_map<HWND, EditState> all;
  return all;
}

// A start of -1 collapses the selection onto its end. Otherwise both ends are clamped to the text
// and put in order, with an end of -1 meaning the end of the text: with 5 bytes, start 7 and end 2
// give a selection from 2 to 5.
LRESULT setSelection(HWND window, EditState& state, LONG start, LONG end) {
  const LONG length = LONG(state.text.size());
  if (start == -1) {
    state.selectionStart = state.selectionEnd;
  } else {
    if (end == -1 || end > length) end = length;
    start = std::clamp(start, LONG(0), length);
    end = std::max(end, LONG(0));
    state.selectionStart = DWORD(std::min(start, end));
    state.selectionEnd = DWORD(std::max(start, end));
  }
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

// The optional DWORD pointers receive the full offsets. The result packs both offsets into 16-bit
// halves, so it is -1 when either offset passes 0xFFFF.
LRESULT getSelection(const EditState& state, WPARAM start, LPARAM end) {
  if (start != 0) *reinterpret_cast<DWORD*>(start) = state.selectionStart;
  if (end != 0) *reinterpret_cast<DWORD*>(end) = state.selectionEnd;
  if (state.selectionStart > 0xFFFF || state.selectionEnd > 0xFFFF) return -1;
  return MAKELRESULT(state.selectionStart, state.selectionEnd);
}

// Like Windows, writing the text notifies the parent with EN_CHANGE; the text given at creation
// does not.
LRESULT setText(HWND window, EditState& state, LPARAM text) {
  state.text = text == 0 ? "" : reinterpret_cast<const char*>(text);
  state.selectionStart = state.selectionEnd = 0;
  InvalidateRect(window, nullptr, TRUE);
  notifyParent(window, EN_CHANGE);
  return TRUE;
}

// Copies at most capacity minus 1 bytes and then a terminating zero: capacity 4 and the text
// "hello" give "hel" and a result of 3.
LRESULT copyText(const EditState& state, WPARAM capacity, LPARAM buffer) {
  auto* target = reinterpret_cast<char*>(buffer);
  if (target == nullptr || capacity == 0) return 0;
  const std::size_t length = std::min(state.text.size(), std::size_t(capacity) - 1);
  std::memcpy(target, state.text.data(), length);
  target[length] = '\0';
  return LRESULT(length);
}

// The text never starts left of textMargin: in a client 100 wide, centred text 40 wide starts at
// 30, while text 120 wide starts at 1.
int textLeft(DWORD style, int clientWidth, int width) {
  if (style & ES_CENTER) return std::max((clientWidth - width) / 2, textMargin);
  if (style & ES_RIGHT) return std::max(clientWidth - textMargin - width, textMargin);
  return textMargin;
}

int offsetX(FontFace& face, const EditState& state, DWORD offset) {
  return textWidth(face, std::string_view(state.text).substr(0, offset));
}

// With the focus, the selection shows highlighted, or the caret where nothing is selected.
void paintSelection(HDC dc, const DeviceContext& context, const EditState& state, int left, int top,
                    const RECT& client) {
  FontFace& face = selectedFace(context);
  const int from = left + offsetX(face, state, state.selectionStart);
  const int to = left + offsetX(face, state, state.selectionEnd);
  if (state.selectionStart == state.selectionEnd) {
    // The caret is a one-pixel-wide bar as tall as the font's cell.
    fillRectangle(dc, {from, top, from + 1, top + face.height()}, GetSysColor(COLOR_WINDOWTEXT));
    return;
  }
  fillRectangle(dc, {from, top, to, top + face.height()}, GetSysColor(COLOR_HIGHLIGHT));
  // The selected bytes are drawn a second time over the highlight, in the highlight text colour.
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  const std::string_view selected =
      std::string_view(state.text)
          .substr(state.selectionStart, state.selectionEnd - state.selectionStart);
  drawTextLine(context, from, top, selected, &client);
}

// The line is centred vertically in the client area, so a box taller than one line shows it in
// its middle.
void paint(HWND window, const EditState& state) {
  PAINTSTRUCT paintStruct;
  const HDC dc = BeginPaint(window, &paintStruct);
  const DWORD style = DWORD(GetWindowLongA(window, GWL_STYLE));
  const bool disabled = (style & WS_DISABLED) != 0;
  // Disabled and read-only boxes ask the parent as a static control would, so it can give them a
  // different brush.
  const UINT query = disabled || (style & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, askParentForColors(window, dc, query));
  if (disabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SelectObject(dc, state.font != nullptr ? state.font : GetStockObject(DEFAULT_GUI_FONT));
  // The background is already filled, so the text is drawn without a box of its own.
  SetBkMode(dc, TRANSPARENT);
  const DeviceContext* context = findDeviceContext(dc);
  FontFace& face = selectedFace(*context);
  const int width = textWidth(face, state.text);
  // For example, a client height of 20 and a cell of 12 give a top of 4.
  const int top = (client.bottom - face.height()) / 2;
  const int left = textLeft(style, client.right, width);
  drawTextLine(*context, left, top, state.text, &client);
  if (GetFocus() == window) paintSelection(dc, *context, state, left, top, client);
  EndPaint(window, &paintStruct);
}

// The themed border: a one-pixel grey line, and inside it a ring in the background colour.
void paintBorder(HWND window) {
  const HDC dc = GetWindowDC(window);
  RECT outer;
  GetWindowRect(window, &outer);
  // GetWindowDC draws relative to the window's top-left corner, so the screen rectangle is moved
  // to start at (0, 0).
  OffsetRect(&outer, -outer.left, -outer.top);
  const bool disabled = !IsWindowEnabled(window);
  const HBRUSH brush =
      askParentForColors(window, dc, disabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  FillRect(dc, &outer, brush);
  frameRectangle(dc, outer, disabled ? RGB(204, 204, 204) : RGB(122, 122, 122));
  ReleaseDC(window, dc);
}

void notifyChange(HWND window) {
  InvalidateRect(window, nullptr, TRUE);
  notifyParent(window, EN_CHANGE);
}

// Replaces the selection with `text` and puts the caret behind it. Typing that would pass the
// length limit is refused whole; a paste is cut to what still fits.
bool replaceSelection(EditState& state, std::string_view text, bool cutToFit) {
  // kept is the bytes left once the selection goes, and room is what the limit allows on top:
  // limit 10, text 8, selection 2 give kept 6 and room 4.
  const std::size_t kept = state.text.size() - (state.selectionEnd - state.selectionStart);
  const std::size_t room = state.limit > kept ? state.limit - kept : 0;
  if (text.size() > room) {
    if (!cutToFit) return false;
    // Whole characters only: never half of a double-byte one.
    std::size_t fits = 0;
    // A paste of "ab" and then one double-byte character into room 3 keeps only "ab", because the
    // character would end at 4.
    for (const GbkCharacter& character : decodeGbk(text)) {
      if (std::size_t(character.offset + character.length) > room) break;
      fits = std::size_t(character.offset + character.length);
    }
    text = text.substr(0, fits);
  }
  // With nothing to insert and nothing to delete the text is unchanged, so the caller does not
  // notify the parent.
  if (text.empty() && state.selectionStart == state.selectionEnd) return false;
  state.text.replace(state.selectionStart, state.selectionEnd - state.selectionStart, text);
  state.selectionStart = state.selectionEnd = state.selectionStart + DWORD(text.size());
  return true;
}

// The offset of the character boundary before `offset`.
DWORD previousBoundary(const EditState& state, DWORD offset) {
  DWORD boundary = 0;
  // The walk starts from the beginning because a trailing byte alone cannot tell where its
  // character began. For "a" followed by one two-byte character, an offset of 3 gives a boundary
  // of 1.
  for (const GbkCharacter& character : decodeGbk(state.text)) {
    if (DWORD(character.offset + character.length) >= offset) break;
    boundary = DWORD(character.offset + character.length);
  }
  return boundary;
}

bool backspace(EditState& state) {
  if (state.selectionStart == state.selectionEnd) {
    if (state.selectionStart == 0) return false;
    // Widens the empty selection back over one whole character, which the replace below deletes.
    state.selectionStart = previousBoundary(state, state.selectionStart);
  }
  return replaceSelection(state, "", false);
}

void copySelection(const EditState& state) {
  if (state.selectionStart == state.selectionEnd) return;
  setClipboardText(std::string_view(state.text)
                       .substr(state.selectionStart, state.selectionEnd - state.selectionStart));
}

// A single-line edit pastes the clipboard's first line.
bool paste(EditState& state) {
  std::string_view text = clipboardText();
  // Cuts at the first line break; with no break, npos keeps the whole text.
  text = text.substr(0, text.find_first_of("\r\n"));
  return replaceSelection(state, text, true);
}

// Control characters are commands; other bytes are typed, a double-byte character in two parts.
bool typeCharacter(EditState& state, char character) {
  // These control codes act on the selection or the clipboard: 0x01 selects all, 0x03 copies, 0x16
  // pastes, and 0x18 copies and then deletes.
  switch (character) {
    case '\b':
      return backspace(state);
    case 0x01:
      state.selectionStart = 0;
      state.selectionEnd = DWORD(state.text.size());
      // Selecting all leaves the text unchanged, so typed only repaints and sends no EN_CHANGE.
      return false;
    case 0x03:
      copySelection(state);
      return false;
    case 0x16:
      return paste(state);
    case 0x18:
      copySelection(state);
      return replaceSelection(state, "", false);
  }
  if (static_cast<unsigned char>(character) < 0x20) return false;
  // The byte after a held lead byte completes the character, and both bytes go in together so that
  // the limit check sees the whole character.
  if (state.pendingLeadByte != 0) {
    const char both[2] = {std::exchange(state.pendingLeadByte, char(0)), character};
    return replaceSelection(state, std::string_view(both, 2), false);
  }
  const auto byte = static_cast<unsigned char>(character);
  if (byte >= 0x81 && byte <= 0xFE) {
    state.pendingLeadByte = character;
    return false;
  }
  return replaceSelection(state, std::string_view(&character, 1), false);
}

LRESULT typed(HWND window, EditState& state, WPARAM character) {
  // Only a changed text notifies the parent; a moved selection just repaints.
  if (typeCharacter(state, char(character))) {
    notifyChange(window);
  } else {
    InvalidateRect(window, nullptr, TRUE);
  }
  return 0;
}

// A click puts the caret at the character boundary nearest to the pointer.
LRESULT mouseDown(HWND window, EditState& state, LPARAM point) {
  SetFocus(window);
  const HDC dc = GetDC(window);
  SelectObject(dc, state.font != nullptr ? state.font : GetStockObject(DEFAULT_GUI_FONT));
  FontFace& face = selectedFace(*findDeviceContext(dc));
  ReleaseDC(window, dc);
  RECT client;
  GetClientRect(window, &client);
  const int left =
      textLeft(DWORD(GetWindowLongA(window, GWL_STYLE)), client.right, textWidth(face, state.text));
  // The low word holds a signed x, so a click left of the text origin gives a negative x.
  const int x = short(LOWORD(point)) - left;
  DWORD caret = 0;
  // A character spanning pixels 10 to 20 has its middle at 15, so x 15 puts the caret after it and
  // x 14 puts it before.
  for (const GbkCharacter& character : decodeGbk(state.text)) {
    const DWORD end = DWORD(character.offset + character.length);
    const int middle =
        (offsetX(face, state, DWORD(character.offset)) + offsetX(face, state, end)) / 2;
    if (x >= middle) caret = end;
  }
  state.selectionStart = state.selectionEnd = caret;
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

LRESULT focusChanged(HWND window, WORD notification) {
  InvalidateRect(window, nullptr, TRUE);
  notifyParent(window, notification);
  return 0;
}

LRESULT editCommand(HWND window, EditState& state, UINT message) {
  bool changed = false;
  if (message == WM_PASTE) changed = paste(state);
  if (message == WM_COPY || message == WM_CUT) copySelection(state);
  // Cut deletes after copying and clear deletes without copying; only a changed text notifies.
  if (message == WM_CUT || message == WM_CLEAR) changed = replaceSelection(state, "", false);
  if (changed) notifyChange(window);
  return 0;
}

LRESULT handle(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CHAR:
      return typed(window, state, wParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return mouseDown(window, state, lParam);
    case WM_SETFOCUS:
      return focusChanged(window, EN_SETFOCUS);
    case WM_KILLFOCUS:
      return focusChanged(window, EN_KILLFOCUS);
    case WM_PASTE:
    case WM_COPY:
    case WM_CUT:
    case WM_CLEAR:
      return editCommand(window, state, message);
    case EM_REPLACESEL:
      // A null pointer inserts nothing, and overlong text is cut to fit, as in a paste.
      if (replaceSelection(state, lParam ? reinterpret_cast<const char*>(lParam) : "", true)) {
        notifyChange(window);
      }
      return 0;
    case WM_SETTEXT:
      return setText(window, state, lParam);
    case WM_GETTEXT:
      return copyText(state, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return LRESULT(state.text.size());
    case WM_SETFONT:
      state.font = reinterpret_cast<HFONT>(wParam);
      // A nonzero low word of lParam asks for a redraw in the new font.
      if (LOWORD(lParam)) InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_GETFONT:
      return reinterpret_cast<LRESULT>(state.font);
    case EM_SETSEL:
      return setSelection(window, state, LONG(wParam), LONG(lParam));
    case EM_GETSEL:
      return getSelection(state, wParam, lParam);
    case EM_SCROLLCARET:
      return TRUE;
    case EM_LIMITTEXT:
      state.limit = wParam == 0 ? largestLimit : DWORD(wParam);
      return 0;
    case EM_GETLIMITTEXT:
      return LRESULT(state.limit);
    case WM_ENABLE:
      // The frame is redrawn as well, so the border takes its disabled colours.
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      return 0;
    case WM_PAINT:
      paint(window, state);
      return 0;
    case WM_NCPAINT:
      // Only boxes with the client-edge style get this border; the others get default non-client
      // painting.
      if (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE) {
        paintBorder(window);
        return 0;
      }
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK editWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    EditState& state = states()[window];
    // The creation text is stored without notifying the parent.
    state.text = create != nullptr && create->lpszName != nullptr ? create->lpszName : "";
    return TRUE;
  }
  if (message == WM_NCDESTROY) {
    states().erase(window);
    return 0;
  }
  const auto found = states().find(window);
  // Messages for a window that has no state get default handling.
  if (found == states().end()) return DefWindowProcA(window, message, wParam, lParam);
  return handle(window, found->second, message, wParam, lParam);
}

}  // namespace platform
