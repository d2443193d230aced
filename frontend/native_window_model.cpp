#include "frontend/native_window_model.h"

#include <string>

#include <windows.h>

#include "charset/gbk_literal.h"
#include "frontend/native_control.h"

namespace {

Text windowText(HWND window) {
  std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
  return text;
}

bool isEditBox(const NativeControl& control) {
  return control.unit != nullptr && control.unit->kind == ControlKind::editBox;
}

// The platform's own EN_CHANGE during the write is ignored; the notification sent afterwards is
// the one that raises text changed, once, with the new text in place.
void setEditBoxText(NativeControl& control, const std::string& text) {
  control.ignoreChangeNotification = true;
  SetWindowTextA(control.handle, text.c_str());
  control.ignoreChangeNotification = false;
  SendMessageA(control.handle, WM_COMMAND, MAKEWPARAM(0, EN_CHANGE),
               reinterpret_cast<LPARAM>(control.handle));
}

HWND ownerHandle(UnitNumber owner) {
  const NativeControl* control = findNativeControl(owner);
  if (control == nullptr || !IsWindow(control->handle)) return nullptr;
  return control->handle;
}

}  // namespace

Text NativeWindowModel::getText(UnitNumber control) {
  const NativeControl* record = findNativeControl(control);
  return record == nullptr ? Text() : windowText(record->handle);
}

void NativeWindowModel::setText(UnitNumber control, TextView text) {
  NativeControl* record = findNativeControl(control);
  if (record == nullptr || record->unit == nullptr) return;
  const std::string terminated(text);
  if (isEditBox(*record)) {
    setEditBoxText(*record, terminated);
    return;
  }
  SetWindowTextA(record->handle, terminated.c_str());
  InvalidateRect(record->handle, nullptr, FALSE);
}

void NativeWindowModel::setDisabled(UnitNumber control, bool disabled) {
  if (const NativeControl* record = findNativeControl(control)) {
    EnableWindow(record->handle, disabled ? FALSE : TRUE);
  }
}

bool NativeWindowModel::isChecked(UnitNumber radioButton) {
  const NativeControl* record = findNativeControl(radioButton);
  return record != nullptr && SendMessageA(record->handle, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// The selection runs from the stored start, not from the caret; a count of -1 selects all.
void NativeWindowModel::setSelectionLength(UnitNumber editBox, std::size_t count) {
  NativeControl* record = findNativeControl(editBox);
  if (record == nullptr || !isEditBox(*record)) return;
  if (count == std::size_t(-1)) {
    record->selectionStart = 0;
    record->selectionLength = std::int32_t(GetWindowTextLengthA(record->handle));
  } else {
    record->selectionLength = std::int32_t(count);
  }
  SendMessageA(record->handle, EM_SETSEL, WPARAM(record->selectionStart),
               LPARAM(record->selectionStart + record->selectionLength));
  SendMessageA(record->handle, EM_SCROLLCARET, 0, 0);
}

int NativeWindowModel::showMessageBox(TextView text, unsigned style, TextView title,
                                      UnitNumber owner) {
  const std::string boxText(text);
  const std::string boxTitle = title.empty() ? std::string(gbkText<"信息：">) : std::string(title);
  const UINT boxStyle = (style & MB_SYSTEMMODAL) ? style : style | MB_TASKMODAL;
  const int pressed = MessageBoxA(ownerHandle(owner), boxText.c_str(), boxTitle.c_str(), boxStyle);
  return messageBoxResultNumber(pressed);
}

int messageBoxResultNumber(int pressedButton) {
  switch (pressedButton) {
    case IDCANCEL:
      return 1;
    case IDABORT:
      return 2;
    case IDRETRY:
      return 3;
    case IDIGNORE:
      return 4;
    case IDYES:
      return 5;
    case IDNO:
      return 6;
    default:
      return 0;
  }
}
