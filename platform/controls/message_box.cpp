// MessageBoxA: a modal window of its own, laid out from its text, with an icon and a row of
// buttons. It disables its owner (and for a task-modal box every other top-level window), runs
// its own message loop until a button ends it, and gives the activation back.
#include <algorithm>
#include <vector>

#include "charset/gbk_literal.h"
#include "platform/gdi/shapes.h"

namespace platform {
namespace {

constexpr const char* kBoxClassName = "#32770";
constexpr const char* kTextClassName = "MessageBoxText";
// Id of the text child. It lies well above the small button ids, so it never matches a button's
// result.
constexpr int kTextId = 0xFFFF;
constexpr int kMargin = 24;
constexpr int kIconSide = 32;
constexpr int kButtonWidth = 88;
constexpr int kButtonHeight = 26;
// Height of the bottom strip that holds the buttons and is painted in the button face colour.
constexpr int kButtonBand = 42;

struct BoxButton {
  int id;
  const char* label;
};

// Lives on MessageBoxA's stack and is reached through the box's GWLP_USERDATA. A result of 0 means
// the box is still running.
struct BoxState {
  int result = 0;
  int closeResult = 0;  // What closing the box without a button gives; 0 when it cannot close.
  UINT iconStyle = 0;
};

// The first button is the default. It gives Enter its result and takes the focus first.
// Unrecognised types get a single OK button.
std::vector<BoxButton> buttonsFor(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, gbkText<"确定">}, {IDCANCEL, gbkText<"取消">}};
    case MB_ABORTRETRYIGNORE:
      return {{IDABORT, gbkText<"中止(&A)">},
              {IDRETRY, gbkText<"重试(&R)">},
              {IDIGNORE, gbkText<"忽略(&I)">}};
    case MB_YESNOCANCEL:
      return {{IDYES, gbkText<"是(&Y)">}, {IDNO, gbkText<"否(&N)">}, {IDCANCEL, gbkText<"取消">}};
    case MB_YESNO:
      return {{IDYES, gbkText<"是(&Y)">}, {IDNO, gbkText<"否(&N)">}};
    case MB_RETRYCANCEL:
      return {{IDRETRY, gbkText<"重试(&R)">}, {IDCANCEL, gbkText<"取消">}};
    default:
      return {{IDOK, gbkText<"确定">}};
  }
}

// MB_OK closes as IDOK, types with a Cancel button close as IDCANCEL. Abort/Retry/Ignore and
// Yes/No give 0, so the close box and Esc do nothing there.
int closeResultFor(UINT type) {
  const UINT buttons = type & MB_TYPEMASK;
  if (buttons == MB_OK) return IDOK;
  const bool hasCancel =
      buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL || buttons == MB_RETRYCANCEL;
  return hasCancel ? IDCANCEL : 0;
}

// Null until createBox stores the state, so every caller checks it.
BoxState* stateOf(HWND box) {
  return reinterpret_cast<BoxState*>(GetWindowLongPtrA(box, GWLP_USERDATA));
}

// The error icon: a red disc with a white cross.
void drawIcon(HDC dc, UINT iconStyle, int left, int top) {
  // Only MB_ICONHAND draws anything. layOut makes room for an icon in that case only.
  if ((iconStyle & MB_ICONMASK) != MB_ICONHAND) return;
  const double centre = kIconSide / 2.0;
  fillDisc(dc, left + centre, top + centre, centre, RGB(232, 17, 35));
  // Three crosses, each one pixel apart horizontally, thicken the strokes. Each spans 10 to 22
  // inside the 32-pixel icon.
  for (int shift = -1; shift <= 1; ++shift) {
    drawCross(dc, {left + 10 + shift, top + 10, left + 22 + shift, top + 22}, RGB(255, 255, 255));
  }
}

void paintBox(HWND box) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(box, &paint);
  RECT client;
  GetClientRect(box, &client);
  fillRectangle(dc, {0, 0, client.right, client.bottom - kButtonBand}, RGB(255, 255, 255));
  fillRectangle(dc, {0, client.bottom - kButtonBand, client.right, client.bottom},
                GetSysColor(COLOR_BTNFACE));
  if (const BoxState* state = stateOf(box)) drawIcon(dc, state->iconStyle, kMargin, kMargin);
  EndPaint(box, &paint);
}

void finish(HWND box, int result) {
  // The first result wins, and later clicks are ignored. A result of 0 changes nothing, so it
  // never ends the loop.
  if (BoxState* state = stateOf(box); state != nullptr && state->result == 0) {
    state->result = result;
  }
}

LRESULT CALLBACK boxWindowProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      paintBox(box);
      return 0;
    case WM_COMMAND:
      // A button's control id is its result, such as IDOK.
      if (HIWORD(wParam) == BN_CLICKED) finish(box, LOWORD(wParam));
      return 0;
    case WM_CLOSE:
      if (const BoxState* state = stateOf(box)) finish(box, state->closeResult);
      // DefWindowProcA is not called here, so closing never destroys the box. MessageBoxA destroys
      // it once the loop ends.
      return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
      // Children asking for colours get the button face brush, matching the lower band.
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_BTNFACE));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    default:
      return DefWindowProcA(box, message, wParam, lParam);
  }
}

LRESULT CALLBACK textWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  RECT client;
  GetClientRect(window, &client);
  char text[1024] = {};
  GetWindowTextA(window, text, sizeof(text));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // The same format flags as measureText, so the child sized from that measurement holds the
  // wrapped text.
  DrawTextA(dc, text, -1, &client, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
  EndPaint(window, &paint);
  return 0;
}

void registerClasses() {
  // Registration runs once per process. If it failed, createBox gets no window and MessageBoxA
  // returns 0.
  static const bool registered = [] {
    WNDCLASSEXA box{};
    box.cbSize = sizeof(box);
    box.lpfnWndProc = boxWindowProc;
    box.lpszClassName = kBoxClassName;
    WNDCLASSEXA text = box;
    text.lpfnWndProc = textWindowProc;
    text.lpszClassName = kTextClassName;
    return RegisterClassExA(&box) != 0 && RegisterClassExA(&text) != 0;
  }();
  (void)registered;
}

SIZE measureText(LPCSTR text) {
  const HDC dc = GetDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  // Text wraps at 400 pixels. DT_CALCRECT only measures, growing `right` and `bottom` to the
  // text's extent.
  RECT area{0, 0, 400, 0};
  DrawTextA(dc, text, -1, &area, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
  ReleaseDC(nullptr, dc);
  return {area.right - area.left, area.bottom - area.top};
}

struct BoxLayout {
  RECT outer;
  RECT text;  // Client coordinates.
  int clientWidth;
  int clientHeight;
};

// Centred over the owner, or on the screen without one.
BoxLayout layOut(HWND owner, LPCSTR text, bool withIcon, int buttonCount) {
  const SIZE measured = measureText(text);
  // With the icon the text starts at 24 + 32 + 12 = 68.
  const int textLeft = kMargin + (withIcon ? kIconSide + 12 : 0);
  // Short text is centred against the icon: a 16-pixel line starts at 24 + 8 = 32. Text taller
  // than the icon starts at the margin.
  const int textTop = kMargin + std::max(0, (kIconSide - int(measured.cy)) / 2);
  BoxLayout layout{};
  layout.text = {textLeft, textTop, textLeft + measured.cx + 2, textTop + measured.cy};
  // Each button takes its width plus a 10-pixel gap: three buttons need 3 * 98 + 24 = 318.
  const int buttonsWidth = buttonCount * (kButtonWidth + 10) + kMargin;
  layout.clientWidth = std::max<int>(layout.text.right + kMargin, buttonsWidth);
  // The content is at least as tall as the icon's bottom (56), then a margin and the button band
  // follow.
  layout.clientHeight =
      std::max<int>(layout.text.bottom, kMargin + kIconSide) + kMargin + kButtonBand;
  RECT outer{0, 0, layout.clientWidth, layout.clientHeight};
  // Turns the client size into the window size, with caption and frame.
  AdjustWindowRectEx(&outer, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
  RECT around{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  if (owner != nullptr) GetWindowRect(owner, &around);
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Centres on the owner's window rectangle, or on the screen: a 300-pixel box over a screen 1920
  // wide starts at 810.
  const int left = (around.left + around.right - width) / 2;
  const int top = (around.top + around.bottom - height) / 2;
  layout.outer = {left, top, left + width, top + height};
  return layout;
}

HWND createBox(HWND owner, LPCSTR text, LPCSTR title, UINT type, BoxState& state) {
  const std::vector<BoxButton> buttons = buttonsFor(type);
  const BoxLayout layout =
      layOut(owner, text, (type & MB_ICONMASK) == MB_ICONHAND, int(buttons.size()));
  const RECT& outer = layout.outer;
  const HWND box =
      CreateWindowExA(WS_EX_DLGMODALFRAME, kBoxClassName, title, WS_POPUP | WS_CAPTION | WS_SYSMENU,
                      outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top,
                      owner, nullptr, nullptr, nullptr);
  if (box == nullptr) return nullptr;
  // Stored before the box is shown, so its first paint finds the icon style.
  SetWindowLongPtrA(box, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&state));
  const RECT& place = layout.text;
  CreateWindowExA(0, kTextClassName, text, WS_CHILD | WS_VISIBLE, place.left, place.top,
                  place.right - place.left, place.bottom - place.top, box,
                  reinterpret_cast<HMENU>(INT_PTR(kTextId)), nullptr, nullptr);
  // Right-aligns the row: the last button's right edge lands 12 pixels from the client's right
  // edge.
  int left = layout.clientWidth - 12 - int(buttons.size()) * (kButtonWidth + 10) + 10;
  // (42 - 26) / 2 = 8 pixels above and below the buttons within the band.
  const int top = layout.clientHeight - kButtonBand + (kButtonBand - kButtonHeight) / 2;
  for (const BoxButton& button : buttons) {
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP |
                        (&button == &buttons.front() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    CreateWindowExA(0, "BUTTON", button.label, style, left, top, kButtonWidth, kButtonHeight, box,
                    reinterpret_cast<HMENU>(INT_PTR(button.id)), nullptr, nullptr);
    left += kButtonWidth + 10;
  }
  return box;
}

// The windows that the box disables while it is up: its owner, and for a task-modal box every
// other enabled top-level window of the program.
std::vector<HWND> windowsToDisable(HWND owner, UINT type) {
  std::vector<HWND> windows;
  // An owner that is already disabled is left out, so re-enabling afterwards only undoes what the
  // box did.
  if (owner != nullptr && IsWindowEnabled(owner)) windows.push_back(owner);
  if ((type & MB_TASKMODAL) == 0) return windows;
  // Walks the top-level windows in z-order. The box is not visible yet, so the visibility check
  // leaves it out.
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    if (window != owner && IsWindowEnabled(window) && IsWindowVisible(window)) {
      windows.push_back(window);
    }
  }
  return windows;
}

// Enter presses the default button and Esc closes the box, before the keys reach its buttons;
// Space reaches the focused button, which clicks.
bool boxKey(HWND box, const MSG& msg, UINT type) {
  // Only key presses aimed at the box or one of its children are handled.
  if (msg.message != WM_KEYDOWN || (msg.hwnd != box && !IsChild(box, msg.hwnd))) return false;
  if (msg.wParam == VK_RETURN) {
    finish(box, buttonsFor(type).front().id);
    return true;
  }
  if (msg.wParam == VK_ESCAPE) {
    // Esc is consumed even when the box cannot close, so it never reaches a button.
    if (const BoxState* state = stateOf(box); state != nullptr && state->closeResult != 0) {
      finish(box, state->closeResult);
    }
    return true;
  }
  return false;
}

// Runs until a button ends the box. A quit request ends it too and is posted again for the
// loop outside.
void runModalLoop(HWND box, const BoxState& state, UINT type) {
  MSG msg;
  // The result is checked after each dispatched message, so a click ends the loop on the next
  // pass.
  while (state.result == 0) {
    const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
    // On WM_QUIT the box ends with result 0. Posting the quit again lets the caller's own loop end
    // too.
    if (got == 0) {
      PostQuitMessage(int(msg.wParam));
      return;
    }
    // If GetMessageA fails, the loop ends with result 0.
    if (got == -1) return;
    // Handled keys skip TranslateMessage, so they produce no character messages.
    if (boxKey(box, msg, type)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

}  // namespace
}  // namespace platform

int WINAPI MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
  // A null owner is allowed. A handle that is no window fails with 0 and sets the last error.
  if (hWnd != nullptr && !IsWindow(hWnd)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return 0;
  }
  platform::registerClasses();
  platform::BoxState state;
  state.closeResult = platform::closeResultFor(uType);
  state.iconStyle = uType & MB_ICONMASK;
  const HWND box =
      platform::createBox(hWnd, lpText != nullptr ? lpText : "",
                          lpCaption != nullptr ? lpCaption : gbkText<"错误">, uType, state);
  // Creation failure returns before any window has been disabled.
  if (box == nullptr) return 0;
  // The owner is disabled before the box shows and takes the activation from it; a control that
  // has the focus inside the owner keeps it until then, so the owner can note where it was.
  const std::vector<HWND> disabled = platform::windowsToDisable(hWnd, uType);
  for (const HWND window : disabled) EnableWindow(window, FALSE);
  ShowWindow(box, SW_SHOW);
  SetFocus(GetDlgItem(box, platform::buttonsFor(uType).front().id));
  platform::runModalLoop(box, state, uType);
  // Windows are re-enabled before the box is destroyed, so the activation can pass back to the
  // owner rather than to some other window.
  for (const HWND window : disabled) EnableWindow(window, TRUE);
  DestroyWindow(box);
  // The result is 0 when the loop ended without a button, through a quit request or a message
  // error.
  return state.result;
}
