// The single-line EDIT control: it keeps its own text, selection and length limit, tells its
// parent about changes, and paints itself.
#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_map>

#include "platform/controls.h"
#include "platform/device_context.h"
#include "platform/font_face.h"
#include "platform/shapes.h"
#include "platform/text_drawing.h"

namespace platform {
namespace {

constexpr DWORD defaultLimit = 30000;
constexpr DWORD largestLimit = 0x7FFFFFFE;
constexpr int textMargin = 1;

struct EditState {
  std::string text;
  DWORD selectionStart = 0;
  DWORD selectionEnd = 0;
  DWORD limit = defaultLimit;
  HFONT font = nullptr;
};

std::unordered_map<HWND, EditState>& states() {
  static std::unordered_map<HWND, EditState> all;
  return all;
}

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

LRESULT copyText(const EditState& state, WPARAM capacity, LPARAM buffer) {
  auto* target = reinterpret_cast<char*>(buffer);
  if (target == nullptr || capacity == 0) return 0;
  const std::size_t length = std::min(state.text.size(), std::size_t(capacity) - 1);
  std::memcpy(target, state.text.data(), length);
  target[length] = '\0';
  return LRESULT(length);
}

int textLeft(DWORD style, int clientWidth, int width) {
  if (style & ES_CENTER) return std::max((clientWidth - width) / 2, textMargin);
  if (style & ES_RIGHT) return std::max(clientWidth - textMargin - width, textMargin);
  return textMargin;
}

// The line is centred vertically in the client area, so a box taller than one line shows it in
// its middle.
void paint(HWND window, const EditState& state) {
  PAINTSTRUCT paintStruct;
  const HDC dc = BeginPaint(window, &paintStruct);
  const DWORD style = DWORD(GetWindowLongA(window, GWL_STYLE));
  const bool disabled = (style & WS_DISABLED) != 0;
  const UINT query = disabled || (style & ES_READONLY) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, askParentForColors(window, dc, query));
  if (disabled) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  SelectObject(dc, state.font != nullptr ? state.font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(dc, TRANSPARENT);
  const DeviceContext* context = findDeviceContext(dc);
  FontFace& face = selectedFace(*context);
  const int width = textWidth(face, state.text);
  const int top = (client.bottom - face.height()) / 2;
  drawTextLine(*context, textLeft(style, client.right, width), top, state.text, &client);
  EndPaint(window, &paintStruct);
}

// The themed border: a one-pixel grey line, and inside it a ring in the background colour.
void paintBorder(HWND window) {
  const HDC dc = GetWindowDC(window);
  RECT outer;
  GetWindowRect(window, &outer);
  OffsetRect(&outer, -outer.left, -outer.top);
  const bool disabled = !IsWindowEnabled(window);
  const HBRUSH brush =
      askParentForColors(window, dc, disabled ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT);
  FillRect(dc, &outer, brush);
  frameRectangle(dc, outer, disabled ? RGB(204, 204, 204) : RGB(122, 122, 122));
  ReleaseDC(window, dc);
}

LRESULT handle(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETTEXT:
      return setText(window, state, lParam);
    case WM_GETTEXT:
      return copyText(state, wParam, lParam);
    case WM_GETTEXTLENGTH:
      return LRESULT(state.text.size());
    case WM_SETFONT:
      state.font = reinterpret_cast<HFONT>(wParam);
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
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    EditState& state = states()[window];
    state.text = create != nullptr && create->lpszName != nullptr ? create->lpszName : "";
    return TRUE;
  }
  if (message == WM_NCDESTROY) {
    states().erase(window);
    return 0;
  }
  const auto found = states().find(window);
  if (found == states().end()) return DefWindowProcA(window, message, wParam, lParam);
  return handle(window, found->second, message, wParam, lParam);
}

}  // namespace platform
