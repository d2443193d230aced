/*
 * Builds the text of a script's `dump` in a string stream: a window line, a focus line, one line
 * per control in the fixed order of kDumpedControls, then a message-box line. When the main window
 * is gone, only "window: closed" and the message-box line are written. Control names and texts are
 * held as GBK and converted to UTF-8 before printing, and quotedText escapes backslash, quote, CR
 * and LF so that each control takes exactly one line of the dump.
 */
#include "tools/drive/state_dump.h"

#include <sstream>

#include <windows.h>

#include "charset/gbk_literal.h"
#include "charset/gbk_text.h"
#include "frontend/main_window_layout.h"
#include "tools/drive/driven_windows.h"

namespace {

void dumpWindowLine(std::ostream& out, HWND main) {
  RECT outer;
  // GetWindowRect gives the outer rectangle in screen coordinates, so the size is right minus left
  // by bottom minus top, e.g. "535x325 at 244,221".
  GetWindowRect(main, &outer);
  out << "window: " << (IsWindowVisible(main) ? "shown " : "hidden ") << outer.right - outer.left
      << 'x' << outer.bottom - outer.top << " at " << outer.left << ',' << outer.top << '\n';
}

void dumpControl(std::ostream& out, const FormUnit& unit, HWND control) {
  out << charset::gbkToUtf8(unit.name, charset::kReplaceWithReplacementCharacter) << ": ";
  if (unit.kind == ControlKind::radioButton) {
    // A radio button prints only its check state, never its text.
    const bool checked = SendMessageA(control, BM_GETCHECK, 0, 0) == BST_CHECKED;
    out << (checked ? "checked" : "unchecked") << '\n';
    return;
  }
  out << quotedText(windowText(control));
  if (unit.kind == ControlKind::editBox) {
    DWORD start = 0;
    DWORD end = 0;
    // EM_GETSEL fills the start and end of the selection; a bare caret has start equal to end,
    // e.g. "sel 4-4" after typing four characters.
    SendMessageA(control, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    out << (IsWindowEnabled(control) ? " enabled" : " disabled") << " sel " << start << '-' << end;
  }
  out << '\n';
}

void dumpMessageBox(std::ostream& out) {
  const HWND box = findMessageBox();
  if (box == nullptr) {
    out << "msgbox: none\n";
    return;
  }
  // The title comes first and the message text second, each quoted, which is the shape
  // messageBoxLine builds in the tests.
  out << "msgbox: " << quotedText(windowText(box)) << ' '
      << quotedText(windowText(GetDlgItem(box, 0xFFFF))) << '\n';
}

// The order of the dump: the radio buttons, the edit boxes, then the result label.
constexpr const char* kDumpedControls[] = {gbkText<"单选框1">,      gbkText<"单选框2">,
                                           gbkText<"编辑框_浓度1">, gbkText<"编辑框_体积1">,
                                           gbkText<"编辑框_体积2">, gbkText<"标签_计算结果">};

}  // namespace

std::string quotedText(std::string_view gbk) {
  std::string quoted = "\"";
  // Escaping runs over the converted UTF-8 bytes; no byte of a multibyte UTF-8 sequence equals one
  // of these ASCII values, so Chinese text passes through unchanged.
  for (const char character : charset::gbkToUtf8(gbk, charset::kReplaceWithReplacementCharacter)) {
    switch (character) {
      case '\\':
        quoted += "\\\\";
        break;
      case '"':
        quoted += "\\\"";
        break;
      case '\r':
        quoted += "\\r";
        break;
      case '\n':
        quoted += "\\n";
        break;
      default:
        quoted += character;
    }
  }
  return quoted + '"';
}

std::string dumpWindowState() {
  std::ostringstream out;
  const HWND main = findMainWindow();
  if (main == nullptr) {
    out << "window: closed\n";
    dumpMessageBox(out);
    return out.str();
  }
  dumpWindowLine(out, main);
  const std::string focus = controlName(GetFocus());
  out << "focus: " << (focus.empty() ? "none" : focus) << '\n';
  // findFormUnit takes the GBK name, while findControl takes the UTF-8 form of the same name.
  for (const char* name : kDumpedControls) {
    const FormUnit* unit = findFormUnit(name);
    dumpControl(out, *unit,
                findControl(charset::gbkToUtf8(name, charset::kReplaceWithReplacementCharacter)));
  }
  dumpMessageBox(out);
  return out.str();
}
