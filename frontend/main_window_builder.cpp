/*
 * Builds the main window and its controls from the layout in a fixed order. It registers the
 * classes, creates the window centred on the screen, and creates every control as a hidden child
 * of the window. It then moves each control into its container, sets the sibling z-order and shows
 * the visible ones. Controls sit in built.controls at their unit's index, which is also reached as
 * unitOrder minus one. A failure up to control creation destroys everything made so far.
 */
#include "frontend/main_window_builder.h"

#include "frontend/label.h"
#include "frontend/main_window.h"

namespace {

// Stops at the first failure, so the label class is not registered when the main class fails.
bool registerClasses(HINSTANCE instance) {
  return registerMainWindowClass(instance) && registerLabelClass(instance);
}

// A caption with the system menu and its close box; the window clips its controls.
DWORD mainWindowStyle(const WindowSettings& settings) {
  return WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | (settings.resizable ? WS_THICKFRAME : 0) |
         (settings.minimizeBox ? WS_MINIMIZEBOX : 0) | (settings.maximizeBox ? WS_MAXIMIZEBOX : 0);
}

// A top-level window without owner has a taskbar button of its own; a tool window has none.
DWORD mainWindowExStyle(const WindowSettings& settings) {
  return (settings.taskbarButton ? 0 : WS_EX_TOOLWINDOW) |
         (settings.alwaysOnTop ? WS_EX_TOPMOST : 0);
}

void setIcons(HINSTANCE instance, BuiltMainWindow& built) {
  const char* name = mainWindowLayout().window.iconName;
  // Each size is loaded separately. A failed load leaves its handle null and that size unset on
  // the window. The icons belong to built and are freed by destroyMainWindow.
  built.bigIcon =
      static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, 32, 32, LR_DEFAULTCOLOR));
  built.smallIcon =
      static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  if (built.bigIcon) SendMessageA(built.window, WM_SETICON, ICON_BIG, LPARAM(built.bigIcon));
  if (built.smallIcon) SendMessageA(built.window, WM_SETICON, ICON_SMALL, LPARAM(built.smallIcon));
}

// Centred with truncating division.
bool createMainWindow(HINSTANCE instance, BuiltMainWindow& built) {
  const WindowSettings& settings = mainWindowLayout().window;
  // For example, a 1024-pixel screen and a 301-pixel width give (1024 - 301) / 2 = 361. A window
  // wider than the screen gets a negative left.
  const int left = (GetSystemMetrics(SM_CXSCREEN) - settings.width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - settings.height) / 2;
  built.window = CreateWindowExA(mainWindowExStyle(settings), kMainWindowClassName, settings.title,
                                 mainWindowStyle(settings), left, top, settings.width,
                                 settings.height, nullptr, nullptr, instance, nullptr);
  if (built.window == nullptr) return false;
  RECT outer;
  GetWindowRect(built.window, &outer);
  // If the outer size differs from the one asked for, it is set again, without repainting.
  if (outer.right - outer.left != settings.width || outer.bottom - outer.top != settings.height) {
    MoveWindow(built.window, left, top, settings.width, settings.height, FALSE);
  }
  SendMessageA(built.window, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  setIcons(instance, built);
  return true;
}

struct NativeLook {
  const char* className;
  DWORD style;
  DWORD exStyle;
};

DWORD editAlignment(HorizontalAlignment alignment) {
  if (alignment == HorizontalAlignment::centre) return ES_CENTER;
  return alignment == HorizontalAlignment::right ? ES_RIGHT : ES_LEFT;
}

DWORD buttonAlignment(const FormUnit& unit) {
  const DWORD horizontal = unit.horizontalAlignment == HorizontalAlignment::centre  ? BS_CENTER
                           : unit.horizontalAlignment == HorizontalAlignment::right ? BS_RIGHT
                                                                                    : BS_LEFT;
  if (unit.kind == ControlKind::groupBox) return horizontal;
  const DWORD vertical = unit.verticalAlignment == VerticalAlignment::centre   ? BS_VCENTER
                         : unit.verticalAlignment == VerticalAlignment::bottom ? BS_BOTTOM
                                                                               : BS_TOP;
  return horizontal | vertical | (unit.wordWrap ? BS_MULTILINE : 0);
}

// Single-line edit boxes scroll sideways and have a sunken edge. The labels paint themselves from
// their layout entry.
NativeLook nativeLookOf(const FormUnit& unit) {
  switch (unit.kind) {
    case ControlKind::editBox:
      return {"EDIT", DWORD(ES_AUTOHSCROLL) | editAlignment(unit.horizontalAlignment),
              WS_EX_CLIENTEDGE};
    case ControlKind::groupBox:
      return {"BUTTON", DWORD(BS_GROUPBOX) | buttonAlignment(unit), 0};
    case ControlKind::radioButton:
      return {"BUTTON", DWORD(BS_AUTORADIOBUTTON) | buttonAlignment(unit), 0};
    case ControlKind::label:
      break;
  }
  // Labels, and any kind the switch does not return for, get the private label class with no extra
  // style.
  return {kLabelClassName, 0, 0};
}

void applyInitialState(HWND control, const FormUnit& unit) {
  SendMessageA(control, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
  if (unit.kind == ControlKind::editBox) {
    // maxLength from the entry caps what the user can type; the caret is then put at the start and
    // scrolled into view.
    SendMessageA(control, EM_LIMITTEXT, WPARAM(unit.maxLength), 0);
    SendMessageA(control, EM_SETSEL, 0, 0);
    SendMessageA(control, EM_SCROLLCARET, 0, 0);
  } else if (unit.kind == ControlKind::radioButton) {
    SendMessageA(control, BM_SETCHECK, unit.checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

HWND createControl(HINSTANCE instance, HWND window, const FormUnit& unit) {
  const NativeLook look = nativeLookOf(unit);
  // Without WS_VISIBLE, controls stay hidden until showControls, after they are parented and
  // stacked.
  const DWORD style = WS_CHILD | WS_CLIPSIBLINGS | look.style | (unit.disabled ? WS_DISABLED : 0) |
                      (unit.tabStop ? WS_TABSTOP : 0);
  const HWND control = CreateWindowExA(
      look.exStyle, look.className, unit.text, style, unit.left, unit.top, unit.width, unit.height,
      window, reinterpret_cast<HMENU>(INT_PTR(controlIdOf(unit))), instance, nullptr);
  if (control != nullptr) applyInitialState(control, unit);
  return control;
}

bool createControls(HINSTANCE instance, BuiltMainWindow& built) {
  const auto& units = mainWindowLayout().units;
  // A failure returns at once. The controls made so far are children of the main window, so
  // destroyMainWindow takes them with it.
  for (int index = kFormUnitCount - 1; index >= 0; --index) {
    built.controls[index] = createControl(instance, built.window, units[index]);
    if (built.controls[index] == nullptr) return false;
  }
  return true;
}

HWND containerHandle(const BuiltMainWindow& built, const FormUnit& unit) {
  const FormUnit* container = containerOf(unit);
  return container == nullptr ? built.window : built.controls[unitOrder(*container) - 1];
}

// Each control moves into its container, keeping its left and top.
void parentControls(const BuiltMainWindow& built) {
  for (const FormUnit& unit : mainWindowLayout().units) {
    const HWND container = containerHandle(built, unit);
    // Runs after every control exists, since a container is looked up by index, whatever its place
    // in the creation order.
    if (container != built.window) SetParent(built.controls[unitOrder(unit) - 1], container);
  }
}

// The first control of each parent goes to the top, every later one right below the sibling
// that precedes it in unit order.
void stackControls(const BuiltMainWindow& built) {
  const auto& units = mainWindowLayout().units;
  for (int index = 0; index < kFormUnitCount; ++index) {
    HWND above = HWND_TOP;
    // Stops at the nearest earlier unit with the same container. For example, with units 0 and 2
    // in the window and unit 1 inside a group box, 0 and 1 go to the top and 2 goes below 0.
    for (int earlier = index - 1; earlier >= 0 && above == HWND_TOP; --earlier) {
      if (containerHandle(built, units[earlier]) == containerHandle(built, units[index])) {
        above = built.controls[earlier];
      }
    }
    SetWindowPos(built.controls[index], above, 0, 0, 0, 0,
                 SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
  }
}

void showControls(const BuiltMainWindow& built) {
  const auto& units = mainWindowLayout().units;
  for (int index = kFormUnitCount - 1; index >= 0; --index) {
    // SW_SHOWNA shows without activating. A unit that is not visible stays hidden, and so stays
    // out of the focus order.
    if (units[index].visible) ShowWindow(built.controls[index], SW_SHOWNA);
  }
}

}  // namespace

bool buildMainWindow(HINSTANCE instance, BuiltMainWindow& built) {
  // Cleared first, so a failed build frees only what this call made.
  built = {};
  if (!registerClasses(instance) || !createMainWindow(instance, built) ||
      !createControls(instance, built)) {
    destroyMainWindow(built);
    return false;
  }
  parentControls(built);
  stackControls(built);
  showControls(built);
  return true;
}

void destroyMainWindow(BuiltMainWindow& built) {
  // Destroying the window also destroys its child controls and, through mainWindowProc's
  // WM_NCDESTROY, posts the quit message.
  if (built.window != nullptr) DestroyWindow(built.window);
  if (built.bigIcon != nullptr) DestroyIcon(built.bigIcon);
  if (built.smallIcon != nullptr) DestroyIcon(built.smallIcon);
  // Cleared, so a second call does nothing.
  built = {};
}
