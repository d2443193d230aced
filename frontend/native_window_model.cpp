/*
 * Carries the window model's operations onto the real controls. Each method looks up the record
 * for a unit number, then reads or writes its handle. When no record exists, it returns an empty
 * or false value, or does nothing. Edit boxes take text and selection through the edit-box code;
 * other controls take window text directly. Message boxes get a default title when none is given
 * and are made task-modal unless system-modal was asked for. The button pressed is mapped to the
 * model's numbering.
 */
#include "frontend/native_window_model.h"

#include <string>

#include <windows.h>

#include "charset/gbk_literal.h"
#include "frontend/edit_box.h"
#include "frontend/native_control.h"

namespace {

Text windowText(HWND window) {
  // One byte more than the length for the terminator; e.g. "1000" gives a buffer of 5, and the
  // resize to the count copied leaves 4.
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

// The window's record has no layout entry and so never counts as an edit box.
bool isEditBox(const NativeControl& control) {
  return control.unit != nullptr && control.unit->kind == ControlKind::editBox;
}

HWND ownerHandle(UnitNumber owner) {
  const NativeControl* control = findNativeControl(owner);
  // A unit that is not known, or whose window is already destroyed, gives a message box with no
  // owner.
  if (control == nullptr || !IsWindow(control->handle)) return nullptr;
  return control->handle;
}

}  // namespace

Text NativeWindowModel::getText(UnitNumber control) {
  const NativeControl* record = findNativeControl(control);
  return record == nullptr ? Text() : windowText(record->handle);
}

void NativeWindowModel::setText(UnitNumber control, TextView text) {
  const NativeControl* record = findNativeControl(control);
  // The window's own record has a null unit, so its title is never changed here.
  if (record == nullptr || record->unit == nullptr) return;
  // The view need not be terminated, so a copy supplies the terminator that the native calls need.
  const std::string terminated(text);
  if (isEditBox(*record)) {
    setEditBoxText(*record, terminated);
    return;
  }
  SetWindowTextA(record->handle, terminated.c_str());
  // FALSE asks for a repaint without erasing the background first.
  InvalidateRect(record->handle, nullptr, FALSE);
}

void NativeWindowModel::setDisabled(UnitNumber control, bool disabled) {
  if (const NativeControl* record = findNativeControl(control)) {
    EnableWindow(record->handle, disabled ? FALSE : TRUE);
  }
}

bool NativeWindowModel::isChecked(UnitNumber radioButton) {
  const NativeControl* record = findNativeControl(radioButton);
  // Unknown numbers read as unchecked, and so does any state other than BST_CHECKED.
  return record != nullptr && SendMessageA(record->handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void NativeWindowModel::setSelectionLength(UnitNumber editBox, std::size_t count) {
  const NativeControl* record = findNativeControl(editBox);
  if (record != nullptr && isEditBox(*record)) selectInEditBox(*record, count);
}

int NativeWindowModel::showMessageBox(TextView text, unsigned style, TextView title,
                                      UnitNumber owner) {
  const std::string boxText(text);
  const std::string boxTitle = title.empty() ? std::string(gbkText<"信息：">) : std::string(title);
  // For example, MB_OK (0) becomes MB_OK | MB_TASKMODAL, while a style that already carries
  // MB_SYSTEMMODAL is passed on unchanged.
  const UINT boxStyle = (style & MB_SYSTEMMODAL) ? style : style | MB_TASKMODAL;
  const int pressed = MessageBoxA(ownerHandle(owner), boxText.c_str(), boxTitle.c_str(), boxStyle);
  return messageBoxResultNumber(pressed);
}

int messageBoxResultNumber(int pressedButton) {
  switch (pressedButton) {
    case IDCANCEL:
      return kMessageBoxCancel;
    case IDABORT:
      return kMessageBoxAbort;
    case IDRETRY:
      return kMessageBoxRetry;
    case IDIGNORE:
      return kMessageBoxIgnore;
    case IDYES:
      return kMessageBoxYes;
    case IDNO:
      return kMessageBoxNo;
    // IDOK falls here too, so it shares the number with any unexpected return.
    default:
      return kMessageBoxOk;
  }
}
