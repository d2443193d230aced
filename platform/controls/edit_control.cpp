// The single-line EDIT control: it edits its text as users expect (caret, selection, clipboard,
// undo, length limit), scrolls it horizontally, tells its parent about changes, and paints
// itself.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/controls/controls.h"
#include "platform/controls/edit_buffer.h"
#include "platform/controls/edit_geometry.h"
#include "platform/controls/edit_layout.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text_drawing.h"
#include "platform/windows/clipboard.h"

namespace platform {
namespace {

constexpr DWORD kLargestLimit = 0x7FFFFFFE;

struct EditState {
  EditBuffer buffer;
  EditLayout layout;
  HFONT font = nullptr;
  int scroll = 0;  // Pixels of the text scrolled out on the left, while it is wider than the box.
};

EditGeometry geometryOf(HWND window, EditState& state) {
  return EditGeometry(window, state.font, state.layout, state.buffer.text());
}

// Draws the text's characters from `from` to `to` that can show in the client area, and only
// those, so that painting a long text costs what the box shows of it.
void drawVisibleText(const DeviceContext& context, const EditGeometry& geometry, int scroll,
                     int top, const RECT& client, std::string_view text, DWORD from, DWORD to) {
  const int origin = geometry.origin(scroll);
  EditLayout::Span part =
      geometry.layout().visiblePart(client.left - origin, client.right - origin);
  part.from = std::max(part.from, from);
  part.to = std::min(part.to, to);
  if (part.from >= part.to) return;
  drawTextLine(context, origin + geometry.offsetX(part.from), top,
               text.substr(part.from, part.to - part.from), &client);
}

void scrollCaretIntoView(HWND window, EditState& state) {
  state.scroll = geometryOf(window, state).scrollShowing(state.buffer.caret(), state.scroll);
}

LRESULT setSelection(HWND window, EditState& state, LONG start, LONG end) {
  EditBuffer& buffer = state.buffer;
  const LONG length = LONG(buffer.text().size());
  if (start == -1) {
    buffer.select(buffer.caret(), buffer.caret());
  } else {
    if (end == -1 || end > length) end = length;
    buffer.select(DWORD(std::clamp(start, LONG(0), length)), DWORD(std::max(end, LONG(0))));
  }
  InvalidateRect(window, nullptr, TRUE);
  return 0;
}

LRESULT getSelection(const EditBuffer& buffer, WPARAM start, LPARAM end) {
  const DWORD from = buffer.selectionStart();
  const DWORD to = buffer.selectionEnd();
  if (start != 0) *reinterpret_cast<DWORD*>(start) = from;
  if (end != 0) *reinterpret_cast<DWORD*>(end) = to;
  if (from > 0xFFFF || to > 0xFFFF) return -1;
  return MAKELRESULT(from, to);
}

// Like Windows, writing the text notifies the parent with EN_CHANGE; the text given at creation
// does not.
LRESULT setText(HWND window, EditState& state, LPARAM text) {
  state.buffer.setText(text == 0 ? "" : reinterpret_cast<const char*>(text));
  state.scroll = 0;
  InvalidateRect(window, nullptr, TRUE);
  notifyParent(window, EN_CHANGE);
  return TRUE;
}

LRESULT copyText(const EditBuffer& buffer, WPARAM capacity, LPARAM destination) {
  auto* target = reinterpret_cast<char*>(destination);
  if (target == nullptr || capacity == 0) return 0;
  const std::size_t length = std::min(buffer.text().size(), std::size_t(capacity) - 1);
  std::memcpy(target, buffer.text().data(), length);
  target[length] = '\0';
  return LRESULT(length);
}

// With the focus, the selection shows highlighted, or the caret where nothing is selected.
void paintSelection(HDC dc, const DeviceContext& context, const EditState& state,
                    const EditGeometry& geometry, int top, const RECT& client) {
  const EditBuffer& buffer = state.buffer;
  const int left = geometry.origin(state.scroll);
  const int from = left + geometry.offsetX(buffer.selectionStart());
  const int to = left + geometry.offsetX(buffer.selectionEnd());
  const int height = geometry.face().height();
  if (!buffer.hasSelection()) {
    fillRectangle(dc, {from, top, from + 1, top + height}, GetSysColor(COLOR_WINDOWTEXT));
    return;
  }
  fillRectangle(dc, {from, top, to, top + height}, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  drawVisibleText(context, geometry, state.scroll, top, client, buffer.text(),
                  buffer.selectionStart(), buffer.selectionEnd());
}

// The line is centred vertically in the client area, so a box taller than one line shows it in
// its middle.
void paint(HWND window, EditState& state) {
  PAINTSTRUCT paintStruct;
  const HDC dc = BeginPaint(window, &paintStruct);
  const DWORD style = DWORD(GetWindowLongA(window, GWL_STYLE));
  const bool disabled = (style & WS_DISABLED) != 0;
  const UINT query = disabled || (style & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, askParentForColors(window, dc, query));
  selectControlText(dc, state.font, disabled);
  const DeviceContext* context = findDeviceContext(dc);
  const EditGeometry geometry = geometryOf(window, state);
  const int top = (client.bottom - geometry.face().height()) / 2;
  drawVisibleText(*context, geometry, state.scroll, top, client, state.buffer.text(), 0,
                  DWORD(state.buffer.text().size()));
  if (GetFocus() == window) paintSelection(dc, *context, state, geometry, top, client);
  EndPaint(window, &paintStruct);
}

// The client area in the coordinates of the whole window.
RECT clientInWindow(HWND window, const RECT& windowOnScreen) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  OffsetRect(&client, origin.x - windowOnScreen.left, origin.y - windowOnScreen.top);
  return client;
}

// The themed border: a one-pixel grey line, and inside it a ring in the background colour. Only
// the ring is painted: the client area may hold text that this paint cycle does not redraw.
void paintBorder(HWND window) {
  const HDC dc = GetWindowDC(window);
  RECT onScreen;
  GetWindowRect(window, &onScreen);
  const RECT inner = clientInWindow(window, onScreen);
  RECT outer = onScreen;
  OffsetRect(&outer, -outer.left, -outer.top);
  const bool disabled = !IsWindowEnabled(window);
  const HBRUSH brush =
      askParentForColors(window, dc, disabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  const RECT ring[] = {{outer.left, outer.top, outer.right, inner.top},
                       {outer.left, inner.bottom, outer.right, outer.bottom},
                       {outer.left, inner.top, inner.left, inner.bottom},
                       {inner.right, inner.top, outer.right, inner.bottom}};
  for (const RECT& strip : ring) FillRect(dc, &strip, brush);
  frameRectangle(dc, outer, disabled ? RGB(204, 204, 204) : RGB(122, 122, 122));
  ReleaseDC(window, dc);
}

// After every edit or caret move by the user: the caret comes into view, the box repaints, and
// a change of the text is told to the parent.
void afterUserAction(HWND window, EditState& state, bool changed) {
  scrollCaretIntoView(window, state);
  InvalidateRect(window, nullptr, TRUE);
  if (changed) notifyParent(window, EN_CHANGE);
}

void copySelection(const EditBuffer& buffer) {
  if (buffer.hasSelection()) setClipboardText(buffer.selectedText());
}

// A single-line edit pastes the clipboard's first line, as much of it as the limit allows.
bool paste(HWND window, EditBuffer& buffer) {
  std::string_view text = clipboardText();
  text = text.substr(0, text.find_first_of("\r\n"));
  const std::size_t before = buffer.text().size() - buffer.selectedText().size();
  const bool changed = buffer.replaceSelection(text, true);
  if (before + text.size() > buffer.limit()) notifyParent(window, EN_MAXTEXT);
  return changed;
}

bool cut(EditBuffer& buffer) {
  copySelection(buffer);
  return buffer.replaceSelection("", false);
}

// Control characters are commands (Ctrl+A, C, V, X and Z among them); other bytes are typed.
bool typeCharacter(HWND window, EditBuffer& buffer, char character) {
  switch (character) {
    case '\b':
      return buffer.deleteBackward();
    case 0x01:
      buffer.selectAll();
      return false;
    case 0x03:
      copySelection(buffer);
      return false;
    case 0x16:
      return paste(window, buffer);
    case 0x18:
      return cut(buffer);
    case 0x1A:
      return buffer.undo();
  }
  if (static_cast<unsigned char>(character) < 0x20) return false;
  const std::size_t before = buffer.text().size();
  const bool changed = buffer.typeByte(character);
  if (!changed && before >= buffer.limit()) notifyParent(window, EN_MAXTEXT);
  return changed;
}

LRESULT typed(HWND window, EditState& state, WPARAM character) {
  afterUserAction(window, state, typeCharacter(window, state.buffer, char(character)));
  return 0;
}

// The editing keys that make no character: caret moves, with Shift extending the selection, and
// Delete.
LRESULT keyDown(HWND window, EditState& state, WPARAM key) {
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  using Move = EditBuffer::Move;
  bool changed = false;
  switch (key) {
    case VK_LEFT:
      state.buffer.moveCaret(Move::left, shift);
      break;
    case VK_RIGHT:
      state.buffer.moveCaret(Move::right, shift);
      break;
    case VK_HOME:
      state.buffer.moveCaret(Move::home, shift);
      break;
    case VK_END:
      state.buffer.moveCaret(Move::end, shift);
      break;
    case VK_DELETE:
      changed = state.buffer.deleteForward();
      break;
    default:
      return 0;
  }
  afterUserAction(window, state, changed);
  return 0;
}

// A click puts the caret at the character boundary nearest to the pointer.
LRESULT mouseDown(HWND window, EditState& state, LPARAM point) {
  SetFocus(window);
  const DWORD caret = geometryOf(window, state).boundaryNearest(short(LOWORD(point)), state.scroll);
  state.buffer.select(caret, caret);
  afterUserAction(window, state, false);
  return 0;
}

// The client position of a character's left edge; -1 past the last character.
LRESULT positionOfCharacter(HWND window, EditState& state, WPARAM index) {
  if (index >= state.buffer.text().size()) return -1;
  const EditGeometry geometry = geometryOf(window, state);
  RECT client;
  GetClientRect(window, &client);
  const int x = geometry.origin(state.scroll) + geometry.offsetX(DWORD(index));
  return MAKELRESULT(WORD(short(x)), WORD((client.bottom - geometry.face().height()) / 2));
}

LRESULT focusChanged(HWND window, WORD notification) {
  InvalidateRect(window, nullptr, TRUE);
  notifyParent(window, notification);
  return 0;
}

LRESULT editCommand(HWND window, EditState& state, UINT message) {
  EditBuffer& buffer = state.buffer;
  bool changed = false;
  if (message == WM_PASTE) changed = paste(window, buffer);
  if (message == WM_COPY) copySelection(buffer);
  if (message == WM_CUT) changed = cut(buffer);
  if (message == WM_CLEAR) changed = buffer.replaceSelection("", false);
  if (message == WM_UNDO || message == EM_UNDO) changed = buffer.undo();
  if (changed) afterUserAction(window, state, true);
  return message == WM_UNDO || message == EM_UNDO ? LRESULT(changed) : 0;
}

LRESULT handleEditing(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam,
                      bool& handled) {
  handled = true;
  switch (message) {
    case WM_CHAR:
      return typed(window, state, wParam);
    case WM_KEYDOWN:
      return keyDown(window, state, wParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return mouseDown(window, state, lParam);
    case WM_PASTE:
    case WM_COPY:
    case WM_CUT:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
      return editCommand(window, state, message);
    case EM_CANUNDO:
      return state.buffer.canUndo();
    case EM_EMPTYUNDOBUFFER:
      state.buffer.emptyUndo();
      return 0;
    case EM_REPLACESEL:
      if (state.buffer.replaceSelection(lParam ? reinterpret_cast<const char*>(lParam) : "",
                                        true)) {
        if (wParam == FALSE) state.buffer.emptyUndo();
        afterUserAction(window, state, true);
      }
      return 0;
    case EM_SETSEL:
      return setSelection(window, state, LONG(wParam), LONG(lParam));
    case EM_GETSEL:
      return getSelection(state.buffer, wParam, lParam);
    case EM_SCROLLCARET:
      scrollCaretIntoView(window, state);
      InvalidateRect(window, nullptr, TRUE);
      return TRUE;
    case EM_POSFROMCHAR:
      return positionOfCharacter(window, state, wParam);
    case WM_GETDLGCODE:
      return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_LIMITTEXT:
      state.buffer.setLimit(wParam == 0 ? kLargestLimit : DWORD(wParam));
      return 0;
    case EM_GETLIMITTEXT:
      return LRESULT(state.buffer.limit());
  }
  handled = false;
  return 0;
}

LRESULT handle(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  const LRESULT result = handleEditing(window, state, message, wParam, lParam, handled);
  if (handled) return result;
  if (const auto answer = handleFontMessage(window, state.font, message, wParam, lParam)) {
    return *answer;
  }
  switch (message) {
    case WM_NCCREATE: {
      const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
      state.buffer.setText(create != nullptr && create->lpszName != nullptr ? create->lpszName
                                                                            : "");
      return TRUE;
    }
    case WM_SETFOCUS:
      return focusChanged(window, EN_SETFOCUS);
    case WM_KILLFOCUS:
      return focusChanged(window, EN_KILLFOCUS);
    case WM_SETTEXT:
      return setText(window, state, lParam);
    case WM_GETTEXT:
      return copyText(state.buffer, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return LRESULT(state.buffer.text().size());
    case WM_ENABLE:
      RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      return 0;
    case WM_PAINT:
      paint(window, state);
      return 0;
    case WM_NCPAINT:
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
  return dispatchToState(window, message, wParam, lParam, handle);
}

}  // namespace platform
