/*
 * Finds the program's windows through plain Win32 calls. Top-level windows are found by class
 * name, and the main window's controls by the control identifier its layout gives a named form
 * unit. The layout name of a control can also be looked up from its identifier, with names
 * converted between UTF-8 and GBK text.
 */
#include "tools/drive/driven_windows.h"

#include <cstring>

#include "charset/gbk_text.h"
#include "frontend/main_window.h"
#include "frontend/main_window_layout.h"

namespace {

HWND topLevelOfClass(const char* className) {
  // Walks the desktop's children in Z order and returns the first whose class matches.
  for (HWND window = GetWindow(GetDesktopWindow(), GW_CHILD); window != nullptr;
       window = GetWindow(window, GW_HWNDNEXT)) {
    char name[64] = {};
    GetClassNameA(window, name, sizeof(name));
    if (std::strcmp(name, className) == 0) return window;
  }
  return nullptr;
}

// Depth first: each child is tested, then its own descendants, before its next sibling.
HWND descendantWithId(HWND parent, int id) {
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
    if (const HWND found = descendantWithId(child, id)) return found;
  }
  return nullptr;
}

}  // namespace

HWND findMainWindow() {
  return topLevelOfClass(kMainWindowClassName);
}

HWND findMessageBox() {
  // This is the dialog class that message boxes use, so any other dialog of that class is found as
  // well.
  return topLevelOfClass("#32770");
}

HWND findControl(std::string_view utf8Name) {
  // UTF-8 that is invalid or has no GBK form gives no name, so the result is null.
  const auto name = charset::utf8ToGbk(utf8Name, charset::kRefuseBadText);
  const FormUnit* unit = name ? findFormUnit(*name) : nullptr;
  const HWND main = findMainWindow();
  if (unit == nullptr || main == nullptr) return nullptr;
  return descendantWithId(main, controlIdOf(*unit));
}

std::string controlName(HWND window) {
  const HWND main = findMainWindow();
  if (window == nullptr || main == nullptr || !IsChild(main, window)) return "";
  const FormUnit* unit = findFormUnitByControlId(GetDlgCtrlID(window));
  return unit == nullptr
             ? ""
             : charset::gbkToUtf8(unit->name, charset::kReplaceWithReplacementCharacter);
}

std::string windowText(HWND window) {
  // The extra byte holds the terminator GetWindowTextA writes; the string is then cut to the count
  // it copied.
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}
