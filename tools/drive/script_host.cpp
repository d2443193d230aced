/*
 * Serves as the program's host on the headless screen and as the script runner's input device.
 * Each input call is forwarded straight to the platform's input, clipboard, frame and screenshot
 * functions.
 */
#include "tools/drive/script_host.h"

#include "platform/hosts/input.h"
#include "platform/windows/clipboard.h"
#include "platform/windows/nonclient_frame.h"
#include "platform/windows/screenshot.h"

// screen_ is declared before runner_, so the screen already exists when the runner is built with
// this object as its input device.
ScriptHost::ScriptHost(int screenWidth, int screenHeight, std::istream& script, std::ostream& out,
                       std::ostream& errors)
    : screen_(screenWidth, screenHeight), runner_(*this, script, out, errors) {}

// The observer runs before the runner delivers the next event, so a trace sees the focus as the
// last event left it.
bool ScriptHost::waitForInput() {
  if (waitObserver_) waitObserver_();
  return runner_.giveInput();
}

void ScriptHost::pressMouseButton(POINT screen) {
  platform::pressMouseButton(screen);
}

void ScriptHost::releaseMouseButton(POINT screen) {
  platform::releaseMouseButton(screen);
}

void ScriptHost::pressKey(BYTE virtualKey) {
  platform::pressKey(virtualKey);
}

void ScriptHost::releaseKey(BYTE virtualKey) {
  platform::releaseKey(virtualKey);
}

void ScriptHost::typeCharacter(const std::string& gbk) {
  // A two-byte GBK character goes in as two separate typed bytes.
  for (const char byte : gbk) platform::typeByte(byte);
}

void ScriptHost::putOnClipboard(const std::string& gbk) {
  platform::setClipboardText(gbk);
}

void ScriptHost::switchToOtherProgram() {
  platform::switchToOtherProgram();
}

void ScriptHost::switchBack() {
  platform::switchBack();
}

bool ScriptHost::closeBoxOnScreen(HWND window, RECT& box) {
  return platform::closeBoxOnScreen(window, box);
}

bool ScriptHost::writeShot(const std::string& file, const RECT& area) {
  return platform::writeScreenPicture(file, area);
}
