#include "frontend/program.h"

#include <cfenv>

#include "charset/gbk_literal.h"
#include "frontend/event_dispatcher.h"
#include "frontend/main_window.h"
#include "frontend/main_window_builder.h"
#include "frontend/message_loop.h"
#include "frontend/native_control.h"
#include "frontend/native_window_model.h"

namespace {

struct ProgramState {
  BuiltMainWindow built;
  NativeWindowModel model;
};

ProgramState& program() {
  static ProgramState state;
  return state;
}

std::function<void(int)>& programEndObserver() {
  static std::function<void(int)> observer;
  return observer;
}

// The directory of the program file becomes the current one. The last backslash is found
// character by character, since the second byte of a double-byte character may equal it.
void enterProgramDirectory() {
  char path[MAX_PATH + 1] = {};
  if (GetModuleFileNameA(nullptr, path, MAX_PATH) == 0) return;
  char* lastBackslash = nullptr;
  for (char* at = path; *at != '\0'; at = CharNextA(at)) {
    if (*at == '\\') lastBackslash = at;
  }
  if (lastBackslash == nullptr) return;
  *lastBackslash = '\0';
  SetCurrentDirectoryA(path);
}

// Every floating-point exception masked and rounding to nearest: nothing traps, a division by
// zero gives an infinity and an invalid operation a NaN.
void resetFloatingPoint() {
  std::fesetenv(FE_DFL_ENV);
  std::fesetround(FE_TONEAREST);
}

void raiseCreated() {
  const WindowSettings& settings = mainWindowLayout().window;
  eventDispatcher().raise(settings.unitNumber, settings.eventSourceNumber, EventKind::created);
}

void reportWindowFailure() {
  MessageBoxA(nullptr, gbkText<"无法创建程序的主窗口，程序将退出。">, gbkText<"配置75°酒精">,
              MB_ICONERROR | MB_OK | MB_TASKMODAL);
}

}  // namespace

// The messages already waiting are processed before events are blocked and again before they
// are let through, so none of them is taken for something the build caused, nor the reverse.
void blockEvents() {
  processWaitingMessages();
  eventDispatcher().block();
}

void unblockEvents() {
  processWaitingMessages();
  eventDispatcher().unblock();
}

bool loadMainWindow(HINSTANCE instance) {
  ProgramState& state = program();
  eventDispatcher().setModel(&state.model);
  blockEvents();
  if (!buildMainWindow(instance, state.built)) return false;
  nativeControls().editBrush = CreateSolidBrush(RGB(255, 255, 255));
  attachNativeControls(state.built);
  forgetRememberedFocus();
  installKeyPreTranslation(state.built.window);
  unblockEvents();
  raiseCreated();
  // Showing activates the window, which passes the focus it receives on to its first control.
  if (IsWindow(state.built.window) && mainWindowLayout().window.visible) {
    ShowWindow(state.built.window, SW_SHOW);
  }
  return true;
}

void shutDown(int exitCode) {
  // For good, and without processing anything: no handler runs while the window goes.
  eventDispatcher().block();
  destroyMainWindow(program().built);
  if (nativeControls().editBrush != nullptr) DeleteObject(nativeControls().editBrush);
  nativeControls().editBrush = nullptr;
  if (programEndObserver()) programEndObserver()(exitCode);
  ExitProcess(UINT(exitCode));
}

void runProgram(HINSTANCE instance) {
  enterProgramDirectory();
  resetFloatingPoint();
  if (!loadMainWindow(instance)) {
    reportWindowFailure();
    shutDown(-1);
  }
  shutDown(runMessageLoop());
}

void setProgramEndObserver(std::function<void(int exitCode)> observer) {
  programEndObserver() = std::move(observer);
}

HWND mainWindowHandle() {
  const HWND window = program().built.window;
  return IsWindow(window) ? window : nullptr;
}
