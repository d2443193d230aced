#include "tools/drive/script_host.h"

#include "platform/clipboard.h"
#include "platform/input.h"
#include "platform/nonclient_frame.h"
#include "platform/png_writer.h"
#include "platform/region.h"
#include "tools/drive/driven_windows.h"
#include "tools/drive/state_dump.h"
#include "tools/gbk/gbk_codec.h"

namespace {

POINT centreOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A window that will not close stops the script's end after this many tries.
constexpr int closeAttemptLimit = 8;

}  // namespace

ScriptHost::ScriptHost(int screenWidth, int screenHeight, std::istream& script, std::ostream& out)
    : screen_(screenWidth, screenHeight), script_(script), out_(out) {}

bool ScriptHost::waitForInput() {
  if (waitObserver_) waitObserver_();
  if (deliverNextInput()) return true;
  ScriptCommand command;
  while (nextCommand(command)) {
    if (carryOut(command)) {
      deliverNextInput();
      return true;
    }
  }
  const bool closing = closeFrontWindow();
  deliverNextInput();
  return closing;
}

// The next well-formed line of the script; a malformed one is reported and passed over.
bool ScriptHost::nextCommand(ScriptCommand& command) {
  std::string line;
  while (std::getline(script_, line)) {
    ++lineNumber_;
    std::string error;
    if (parseScriptLine(line, command, error)) return true;
    fail(error);
  }
  return false;
}

bool ScriptHost::deliverNextInput() {
  if (pendingInput_.empty()) return false;
  const std::function<void()> event = std::move(pendingInput_.front());
  pendingInput_.pop_front();
  event();
  return true;
}

void ScriptHost::finishScript() {
  pendingInput_.clear();
  ScriptCommand command;
  while (nextCommand(command)) {
    if (command.kind == ScriptCommand::Kind::dump) {
      out_ << dumpWindowState() << std::flush;
    } else if (command.kind != ScriptCommand::Kind::nothing) {
      fail("the program has ended");
    }
  }
}

bool ScriptHost::carryOut(const ScriptCommand& command) {
  switch (command.kind) {
    case ScriptCommand::Kind::click:
      return click(command.text);
    case ScriptCommand::Kind::clickAt:
      return clickInWindow(command.x, command.y);
    case ScriptCommand::Kind::key:
      return pressChord(command.chord);
    case ScriptCommand::Kind::type:
      return type(command.text);
    case ScriptCommand::Kind::paste:
      return paste(command.text);
    case ScriptCommand::Kind::switchAway:
      platform::switchToOtherProgram();
      return true;
    case ScriptCommand::Kind::switchBack:
      platform::switchBack();
      return true;
    case ScriptCommand::Kind::dump:
      out_ << dumpWindowState() << std::flush;
      return false;
    case ScriptCommand::Kind::shot:
      return writeShot(command.text);
    case ScriptCommand::Kind::nothing:
      return false;
  }
  return false;
}

bool ScriptHost::click(const std::string& target) {
  if (target == "OK") {
    const HWND box = findMessageBox();
    if (box == nullptr) return fail("no message box is up");
    return clickAtScreen(centreOf(GetDlgItem(box, IDOK)));
  }
  const HWND main = findMainWindow();
  if (main == nullptr) return fail("the window is closed");
  if (target == "close") {
    RECT box;
    platform::closeBoxOnScreen(main, box);
    return clickAtScreen({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  }
  const HWND control = findControl(target);
  if (control == nullptr) return fail("no control named '" + target + "'");
  return clickAtScreen(centreOf(control));
}

bool ScriptHost::clickAtScreen(POINT point) {
  queueInput([point] { platform::pressMouseButton(point); });
  queueInput([point] { platform::releaseMouseButton(point); });
  return true;
}

bool ScriptHost::clickInWindow(int x, int y) {
  const HWND main = findMainWindow();
  if (main == nullptr) return fail("the window is closed");
  POINT point{x, y};
  ClientToScreen(main, &point);
  return clickAtScreen(point);
}

bool ScriptHost::pressChord(const KeyChord& chord) {
  for (const unsigned char modifier : chord.modifiers) {
    queueInput([modifier] { platform::pressKey(modifier); });
  }
  const unsigned char key = chord.key;
  queueInput([key] { platform::pressKey(key); });
  queueInput([key] { platform::releaseKey(key); });
  for (auto modifier = chord.modifiers.rbegin(); modifier != chord.modifiers.rend(); ++modifier) {
    queueInput([code = *modifier] { platform::releaseKey(code); });
  }
  return true;
}

bool ScriptHost::type(const std::string& text) {
  const auto gbk = utf8ToGbk(text);
  if (!gbk) return fail("the text cannot be written in GBK");
  for (const char byte : *gbk) queueInput([byte] { platform::typeByte(byte); });
  return !gbk->empty();
}

bool ScriptHost::paste(const std::string& text) {
  const auto gbk = utf8ToGbk(text);
  if (!gbk) return fail("the text cannot be written in GBK");
  queueInput([clip = *gbk] { platform::setClipboardText(clip); });
  return pressChord({{VK_CONTROL}, 'V'});
}

// The picture holds the window with its frame, and the message box where it lies, if one is up.
bool ScriptHost::writeShot(const std::string& file) {
  const HWND main = findMainWindow();
  if (main == nullptr) return fail("the window is closed");
  RedrawWindow(nullptr, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT area;
  GetWindowRect(main, &area);
  if (const HWND box = findMessageBox()) {
    RECT boxArea;
    GetWindowRect(box, &boxArea);
    area = platform::boundingUnion(area, boxArea);
  }
  if (!platform::writePng(file, framebuffer(), area)) fail("cannot write '" + file + "'");
  return false;
}

// At the end of the script: the close box of the window in front, the message box first.
bool ScriptHost::closeFrontWindow() {
  if (++closeAttempts_ > closeAttemptLimit) return false;
  HWND front = findMessageBox();
  if (front == nullptr) front = findMainWindow();
  RECT box;
  if (front == nullptr || !platform::closeBoxOnScreen(front, box)) return false;
  return clickAtScreen({(box.left + box.right) / 2, (box.top + box.bottom) / 2});
}

bool ScriptHost::fail(const std::string& reason) {
  out_ << "error: line " << lineNumber_ << ": " << reason << '\n' << std::flush;
  return false;
}
