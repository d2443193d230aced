// The BUTTON control: group boxes, radio buttons and check boxes, and push buttons. It keeps its
// check state and paints itself the way a themed Windows 10 button looks.
#include <string>

#include "platform/controls/controls.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/shapes.h"
#include "platform/gdi/text_drawing.h"

namespace platform {
namespace {

constexpr int kCheckBoxSize = 13;
constexpr int kCheckTextGap = 4;
constexpr int kGroupTitleLeft = 8;
constexpr COLORREF kGroupFrameColor = RGB(220, 220, 220);
constexpr COLORREF kMarkColor = RGB(51, 51, 51);
constexpr COLORREF kDisabledMarkColor = RGB(204, 204, 204);

struct ButtonState {
  UINT check = BST_UNCHECKED;
  HFONT font = nullptr;
  bool pushed = false;  // The mouse button or Space is held on it.
};

DWORD buttonType(HWND window) {
  return DWORD(GetWindowLongA(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool hasCheckMark(DWORD type) {
  return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_RADIOBUTTON ||
         type == BS_AUTORADIOBUTTON || type == BS_3STATE || type == BS_AUTO3STATE;
}

bool isRadio(DWORD type) {
  return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

std::string textOf(HWND window) {
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

struct PaintSetup {
  HDC dc;
  RECT client;
  bool disabled;
};

// Every button but the group box fills its client area with the brush its parent answers.
PaintSetup beginButtonPaint(HWND window, const ButtonState& state, PAINTSTRUCT& paintStruct,
                            UINT query) {
  const HDC dc = BeginPaint(window, &paintStruct);
  RECT client;
  GetClientRect(window, &client);
  if (query != 0) FillRect(dc, &client, askParentForColors(window, dc, query));
  const bool disabled = !IsWindowEnabled(window);
  selectControlText(dc, state.font, disabled);
  return {dc, client, disabled};
}

// As on Windows, a group box draws its frame and its title on the brush its parent answers, and
// leaves the rest of its rectangle, its inside too, to its owner.
void paintGroupBox(HWND window, const ButtonState& state) {
  PAINTSTRUCT paintStruct;
  const PaintSetup setup = beginButtonPaint(window, state, paintStruct, 0);
  const HBRUSH brush = askParentForColors(window, setup.dc, WM_CTLCOLORSTATIC);
  const DeviceContext* context = findDeviceContext(setup.dc);
  FontFace& face = selectedFace(*context);
  const std::string title = textOf(window);
  RECT frame = setup.client;
  frame.top = face.height() / 2;
  frameRectangle(setup.dc, frame, kGroupFrameColor);
  if (!title.empty()) {
    const RECT titleArea{kGroupTitleLeft - 2, 0, kGroupTitleLeft + textWidth(face, title) + 2,
                         face.height()};
    FillRect(setup.dc, &titleArea, brush);
    if (setup.disabled) SetTextColor(setup.dc, GetSysColor(COLOR_GRAYTEXT));
    drawTextLine(*context, kGroupTitleLeft, 0, title, &setup.client);
  }
  EndPaint(window, &paintStruct);
}

void paintMark(HDC dc, DWORD type, UINT check, int top, bool disabled) {
  const COLORREF mark = disabled ? kDisabledMarkColor : kMarkColor;
  const double centre = kCheckBoxSize / 2.0;
  if (isRadio(type)) {
    fillDisc(dc, centre, top + centre, centre, mark);
    fillDisc(dc, centre, top + centre, centre - 1, RGB(255, 255, 255));
    if (check == BST_CHECKED) fillDisc(dc, centre, top + centre, 3.5, mark);
    return;
  }
  const RECT box{0, top, kCheckBoxSize, top + kCheckBoxSize};
  fillRectangle(dc, box, RGB(255, 255, 255));
  frameRectangle(dc, box, mark);
  if (check == BST_CHECKED) fillRectangle(dc, {3, top + 3, 10, top + 10}, mark);
}

// The text goes right of the mark; both are centred vertically unless BS_TOP or BS_BOTTOM.
void paintCheckButton(HWND window, const ButtonState& state) {
  PAINTSTRUCT paintStruct;
  const PaintSetup setup = beginButtonPaint(window, state, paintStruct, WM_CTLCOLORSTATIC);
  const DWORD style = DWORD(GetWindowLongA(window, GWL_STYLE));
  paintMark(setup.dc, style & BS_TYPEMASK, state.check, (setup.client.bottom - kCheckBoxSize) / 2,
            setup.disabled);
  RECT textArea = setup.client;
  textArea.left = kCheckBoxSize + kCheckTextGap;
  const std::string text = textOf(window);
  const UINT lines = (style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE;
  RECT measured = textArea;
  const int height = DrawTextA(setup.dc, text.c_str(), -1, &measured, lines | DT_CALCRECT);
  textArea.top = (setup.client.bottom - height) / 2;
  DrawTextA(setup.dc, text.c_str(), -1, &textArea, lines);
  EndPaint(window, &paintStruct);
}

void paintPushButton(HWND window, const ButtonState& state) {
  PAINTSTRUCT paintStruct;
  const PaintSetup setup = beginButtonPaint(window, state, paintStruct, WM_CTLCOLORBTN);
  const RECT face = setup.client;
  fillRectangle(setup.dc, face, RGB(225, 225, 225));
  frameRectangle(setup.dc, face, setup.disabled ? kDisabledMarkColor : RGB(173, 173, 173));
  RECT textArea = setup.client;
  const std::string text = textOf(window);
  DrawTextA(setup.dc, text.c_str(), -1, &textArea, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  EndPaint(window, &paintStruct);
}

void paint(HWND window, const ButtonState& state) {
  const DWORD type = buttonType(window);
  if (type == BS_GROUPBOX) {
    paintGroupBox(window, state);
  } else if (hasCheckMark(type)) {
    paintCheckButton(window, state);
  } else {
    paintPushButton(window, state);
  }
}

LRESULT setCheck(HWND window, ButtonState& state, WPARAM check) {
  const DWORD type = buttonType(window);
  if (!hasCheckMark(type)) return 0;
  const UINT wanted = isRadio(type) && check != BST_CHECKED ? BST_UNCHECKED : UINT(check);
  if (wanted != state.check) {
    state.check = wanted;
    InvalidateRect(window, nullptr, TRUE);
  }
  return 0;
}

bool startsGroup(HWND window) {
  return (GetWindowLongA(window, GWL_STYLE) & WS_GROUP) != 0;
}

// Checking an automatic radio button unchecks the other automatic radio buttons of its group:
// the siblings from the last one with WS_GROUP at or before it (or the first sibling) up to the
// next one with WS_GROUP.
void checkAutoRadio(HWND window) {
  HWND first = window;
  while (!startsGroup(first) && GetWindow(first, GW_HWNDPREV) != nullptr) {
    first = GetWindow(first, GW_HWNDPREV);
  }
  for (HWND sibling = first; sibling != nullptr; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != first && startsGroup(sibling)) break;
    if (sibling != window && buttonType(sibling) == BS_AUTORADIOBUTTON) {
      SendMessageA(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
    }
  }
  SendMessageA(window, BM_SETCHECK, BST_CHECKED, 0);
}

// The automatic kinds change their own check mark first; then the parent hears of the click.
void click(HWND window, ButtonState& state) {
  const DWORD type = buttonType(window);
  if (type == BS_AUTORADIOBUTTON) checkAutoRadio(window);
  if (type == BS_AUTOCHECKBOX) {
    setCheck(window, state, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
  }
  notifyParent(window, BN_CLICKED);
}

void press(HWND window, ButtonState& state) {
  state.pushed = true;
  InvalidateRect(window, nullptr, FALSE);
}

// A press ends in a click only where it began: on the button.
void release(HWND window, ButtonState& state, bool onButton) {
  if (!state.pushed) return;
  state.pushed = false;
  InvalidateRect(window, nullptr, FALSE);
  if (onButton) click(window, state);
}

bool pointOnButton(HWND window, LPARAM point) {
  RECT client;
  GetClientRect(window, &client);
  return PtInRect(&client, POINT{short(LOWORD(point)), short(HIWORD(point))}) != FALSE;
}

LRESULT mouseDown(HWND window, ButtonState& state) {
  SetFocus(window);
  SetCapture(window);
  press(window, state);
  return 0;
}

LRESULT mouseUp(HWND window, ButtonState& state, LPARAM point) {
  if (GetCapture() == window) ReleaseCapture();
  release(window, state, pointOnButton(window, point));
  return 0;
}

// An unchecked automatic radio button that the keyboard gives the focus to tells its parent it
// was clicked, as Windows' may (undocumented; Wine's do not); its check mark stays as it is. A mouse press gives the focus too,
// but it clicks on release.
void clickOnKeyboardFocus(HWND window, const ButtonState& state) {
  if (buttonType(window) == BS_AUTORADIOBUTTON && state.check != BST_CHECKED &&
      GetKeyState(VK_LBUTTON) >= 0) {
    notifyParent(window, BN_CLICKED);
  }
}

LRESULT handleInput(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      return mouseDown(window, state);
    case WM_LBUTTONUP:
      return mouseUp(window, state, lParam);
    case WM_KEYDOWN:
      if (wParam == VK_SPACE) press(window, state);
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE) release(window, state, true);
      return 0;
    case WM_KILLFOCUS:
      state.pushed = false;
      InvalidateRect(window, nullptr, FALSE);
      return 0;
    case WM_SETFOCUS:
      InvalidateRect(window, nullptr, FALSE);
      clickOnKeyboardFocus(window, state);
      return 0;
    case BM_CLICK:
      click(window, state);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

bool isInputMessage(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_LBUTTONUP ||
         message == WM_KEYDOWN || message == WM_KEYUP || message == WM_SETFOCUS ||
         message == WM_KILLFOCUS || message == BM_CLICK;
}

// Buttons want no keys for themselves; the code says what kind of button answers.
LRESULT dialogCodeOf(DWORD type) {
  if (type == BS_GROUPBOX) return DLGC_STATIC;
  if (isRadio(type)) return DLGC_BUTTON | DLGC_RADIOBUTTON;
  if (hasCheckMark(type)) return DLGC_BUTTON;
  return DLGC_BUTTON | (type == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT handle(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // A group box is a frame with a title: it takes neither clicks nor the focus.
  if (isInputMessage(message)) {
    if (buttonType(window) == BS_GROUPBOX) return 0;
    return handleInput(window, state, message, wParam, lParam);
  }
  if (const auto answer = handleFontMessage(window, state.font, message, wParam, lParam)) {
    return *answer;
  }
  switch (message) {
    case BM_GETCHECK:
      return hasCheckMark(buttonType(window)) ? state.check : BST_UNCHECKED;
    case WM_GETDLGCODE:
      return dialogCodeOf(buttonType(window));
    case BM_SETCHECK:
      return setCheck(window, state, wParam);
    case WM_SETTEXT: {
      const LRESULT result = DefWindowProcA(window, message, wParam, lParam);
      InvalidateRect(window, nullptr, TRUE);
      return result;
    }
    case WM_ENABLE:
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    case WM_PAINT:
      paint(window, state);
      return 0;
    case WM_ERASEBKGND:
      // A group box erases nothing, and says it did.
      if (buttonType(window) == BS_GROUPBOX) return 1;
      break;
    case WM_NCHITTEST:
      // The mouse goes through a group box to what lies below it.
      if (buttonType(window) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK buttonWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return dispatchToState(window, message, wParam, lParam, handle);
}

}  // namespace platform
