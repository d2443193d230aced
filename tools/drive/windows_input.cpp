/*
 * Delivers script input through the system itself. Mouse and key presses go out via the send_input
 * helpers, while the class records what is held so that releaseEverything can let go. Characters
 * go out as Unicode keyboard packets, and text is placed on the clipboard as CF_TEXT owned by a
 * message-only window created at construction. Switching shows a hidden off-screen popup and
 * brings it to the foreground; switchBack hides it and restores the window that was in front at
 * the last switch. The close box is located by hit testing, and pictures are copied from the
 * screen into a PNG.
 */
#include "tools/drive/windows_input.h"

#include <cstring>
#include <vector>

#include "tools/drive/png_file.h"
#include "tools/drive/send_input.h"

namespace {

constexpr const char* kOtherProgramClassName = "Alcohol75DriveOtherProgram";
// Code page used to turn the script's GBK bytes into UTF-16 for the Unicode key packets.
constexpr UINT kGbkCodePage = 936;

HWND createClipboardOwner() {
  // HWND_MESSAGE makes this a message-only window that is never shown; it exists only as the owner
  // passed to OpenClipboard.
  return CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         GetModuleHandleA(nullptr), nullptr);
}

// A plain top-level window standing for another program, away from the screen's visible part.
HWND createOtherProgram() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kOtherProgramClassName;
  RegisterClassA(&windowClass);
  // WS_POPUP has no caption, and the window is created without WS_VISIBLE at a negative position,
  // so it stays hidden until switchToOtherProgram shows it.
  return CreateWindowExA(0, kOtherProgramClassName, "other program", WS_POPUP, -300, -300, 100, 100,
                         nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

}  // namespace

WindowsInput::WindowsInput() : clipboardOwner_(createClipboardOwner()) {}

WindowsInput::~WindowsInput() {
  if (otherProgram_ != nullptr) DestroyWindow(otherProgram_);
  if (clipboardOwner_ != nullptr) DestroyWindow(clipboardOwner_);
}

void WindowsInput::pressMouseButton(POINT screen) {
  sendMouseInput(screen, MOUSEEVENTF_LEFTDOWN);
  buttonHeld_ = true;
  // The press position is kept so that releaseEverything can release the button at the same point.
  buttonAt_ = screen;
}

void WindowsInput::releaseMouseButton(POINT screen) {
  sendMouseInput(screen, MOUSEEVENTF_LEFTUP);
  buttonHeld_ = false;
}

void WindowsInput::pressKey(BYTE virtualKey) {
  sendKeyInput(virtualKey, 0);
  // A set collapses repeated presses of one key, so a single release clears it.
  heldKeys_.insert(virtualKey);
}

void WindowsInput::releaseKey(BYTE virtualKey) {
  sendKeyInput(virtualKey, KEYEVENTF_KEYUP);
  heldKeys_.erase(virtualKey);
}

// The character goes in as the keyboard's Unicode packet; an ANSI program receives it as one
// WM_CHAR per GBK byte.
void WindowsInput::typeCharacter(const std::string& gbk) {
  wchar_t wide[2] = {};
  // Up to two UTF-16 units allows a surrogate pair. For example, the two GBK bytes of "九" give one
  // unit and so two inputs, a down and an up. If conversion fails, count is 0 and nothing is sent.
  const int count = MultiByteToWideChar(kGbkCodePage, 0, gbk.data(), int(gbk.size()), wide, 2);
  std::vector<INPUT> inputs;
  for (int index = 0; index < count; ++index) {
    for (const DWORD flags :
         {DWORD(KEYEVENTF_UNICODE), DWORD(KEYEVENTF_UNICODE | KEYEVENTF_KEYUP)}) {
      INPUT input{};
      input.type = INPUT_KEYBOARD;
      input.ki.wScan = WORD(wide[index]);
      input.ki.dwFlags = flags;
      inputs.push_back(input);
    }
  }
  if (!inputs.empty()) SendInput(UINT(inputs.size()), inputs.data(), sizeof(INPUT));
}

void WindowsInput::putOnClipboard(const std::string& gbk) {
  if (!OpenClipboard(clipboardOwner_)) return;
  EmptyClipboard();
  // One extra byte holds the terminating NUL, which memcpy copies from c_str.
  if (const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, gbk.size() + 1)) {
    char* text = static_cast<char*>(GlobalLock(memory));
    std::memcpy(text, gbk.c_str(), gbk.size() + 1);
    GlobalUnlock(memory);
    // When SetClipboardData succeeds the system owns the memory; only on failure is it freed here.
    if (SetClipboardData(CF_TEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

void WindowsInput::switchToOtherProgram() {
  if (otherProgram_ == nullptr) otherProgram_ = createOtherProgram();
  // The current foreground window is recorded before the popup takes the foreground, so switchBack
  // knows what to restore.
  switchedFrom_ = GetForegroundWindow();
  ShowWindow(otherProgram_, SW_SHOW);
  SetForegroundWindow(otherProgram_);
}

void WindowsInput::switchBack() {
  if (otherProgram_ != nullptr) ShowWindow(otherProgram_, SW_HIDE);
  // IsWindow skips a window destroyed in the meantime. Clearing switchedFrom_ afterwards makes a
  // second switch-back only hide the popup.
  if (switchedFrom_ != nullptr && IsWindow(switchedFrom_)) SetForegroundWindow(switchedFrom_);
  switchedFrom_ = nullptr;
}

// The close box is found where the window itself says it is: the point on the caption's middle
// row, nearest the right edge, that the window's hit test calls HTCLOSE.
bool WindowsInput::closeBoxOnScreen(HWND window, RECT& box) {
  RECT outer;
  if (!GetWindowRect(window, &outer)) return false;
  POINT clientCorner{0, 0};
  ClientToScreen(window, &clientCorner);
  // The row lies halfway between the outer top and the client top, in the frame and caption band.
  // For example, an outer top of 221 and a client top of 247 give row 234.
  const int row = (outer.top + clientCorner.y) / 2;
  bool found = false;
  // The scan runs right to left. The first HTCLOSE sets a one-pixel box, later HTCLOSE pixels move
  // its left edge, and the first other result after that ends the scan. The box is therefore one
  // row high.
  for (int x = outer.right - 1; x > outer.left; --x) {
    const LRESULT hit = SendMessageA(window, WM_NCHITTEST, 0, MAKELPARAM(x, row));
    if (hit == HTCLOSE && !found) {
      box = {x, row, x + 1, row + 1};
      found = true;
    } else if (hit == HTCLOSE) {
      box.left = x;
    } else if (found) {
      break;
    }
  }
  return found;
}

bool WindowsInput::writeShot(const std::string& file, const RECT& area) {
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return false;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  // A negative height makes a top-down DIB, so row 0 of bits is the top row, as the PNG expects.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr) return false;
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
  // GdiFlush makes sure the BitBlt has finished before the bits are read directly.
  GdiFlush();
  std::vector<std::uint8_t> rgb;
  rgb.reserve(std::size_t(width) * std::size_t(height) * 3);
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (std::size_t at = 0; at < std::size_t(width) * std::size_t(height); ++at) {
    // A 32-bit BI_RGB pixel read as a uint32 is 0x00RRGGBB, so shifts by 16, 8 and 0 give red,
    // green and blue.
    rgb.push_back(std::uint8_t(pixels[at] >> 16));
    rgb.push_back(std::uint8_t(pixels[at] >> 8));
    rgb.push_back(std::uint8_t(pixels[at]));
  }
  // The bitmap is deselected before the DC and bitmap are deleted.
  SelectObject(memory, old);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  DeleteObject(bitmap);
  return writeRgbPng(file, width, height, rgb);
}

void WindowsInput::releaseEverything() {
  if (buttonHeld_) releaseMouseButton(buttonAt_);
  while (!heldKeys_.empty()) releaseKey(*heldKeys_.rbegin());
}
