#pragma once

// What a control shows: its window text and, for an edit control, its selection.
#include <string>

#include <windows.h>

inline std::string textOf(HWND window) {
  char text[512] = {};
  GetWindowTextA(window, text, sizeof(text));
  return text;
}

// "start-end" of an edit control's selection.
inline std::string selectionOf(HWND edit) {
  DWORD start = 0, end = 0;
  SendMessageA(edit, EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return std::to_string(start) + "-" + std::to_string(end);
}
