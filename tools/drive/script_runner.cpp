#include "tools/drive/script_runner.h"

#include <memory>

#include "charset/gbk_text.h"
#include "charset/message_text.h"
#include "tools/drive/driven_windows.h"
#include "tools/drive/state_dump.h"

namespace {

POINT centreOf(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

POINT centreOf(const RECT& rect) {
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// A window that will not close stops the script's end after this many tries.
constexpr int kCloseAttemptLimit = 8;

// The length of the GBK character at `at`: a lead byte takes the byte after it along.
std::size_t gbkCharacterLength(const std::string& gbk, std::size_t at) {
  return charset::isGbkLeadByte(static_cast<unsigned char>(gbk[at])) && at + 1 < gbk.size() ? 2
                                                                                           : 1;
}

}  // namespace

ScriptRunner::ScriptRunner(InputDevice& input, std::istream& script, std::ostream& out,
                           std::ostream& errors)
    : input_(input), script_(script), out_(out), errors_(errors) {}

bool ScriptRunner::giveInput() {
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
bool ScriptRunner::nextCommand(ScriptCommand& command) {
  std::string line;
  for (;;) {
    const ScriptReader::Result result = script_.next(line);
    if (result == ScriptReader::Result::end) return false;
    ++lineNumber_;
    if (result == ScriptReader::Result::failed) {
      fail("the script cannot be read");
      return false;
    }
    std::string error;
    if (result == ScriptReader::Result::tooLong) {
      fail("the line is longer than " + std::to_string(kLongestScriptLine) + " bytes");
    } else if (parseScriptLine(line, command, error)) {
      return true;
    } else {
      fail(error);
    }
  }
}

bool ScriptRunner::deliverNextInput() {
  if (pendingInput_.empty()) return false;
  const std::function<void()> event = std::move(pendingInput_.front());
  pendingInput_.pop_front();
  event();
  return true;
}

int ScriptRunner::finishScript(int exitCode) {
  pendingInput_.clear();
  ScriptCommand command;
  while (nextCommand(command)) {
    if (command.kind == ScriptCommand::Kind::dump) {
      out_ << dumpWindowState() << std::flush;
    } else if (command.kind != ScriptCommand::Kind::nothing) {
      fail("the program has ended");
    }
  }
  out_ << "exit: " << exitCode << '\n' << std::flush;
  if (!out_) {
    errors_ << "alcohol75-drive: cannot write to standard output\n" << std::flush;
    return kOutputErrorStatus;
  }
  return errorCount_ > 0 ? kScriptErrorStatus : exitCode;
}

bool ScriptRunner::carryOut(const ScriptCommand& command) {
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
      queueInput([this] { input_.switchToOtherProgram(); });
      return true;
    case ScriptCommand::Kind::switchBack:
      queueInput([this] { input_.switchBack(); });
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

bool ScriptRunner::click(const std::string& target) {
  if (target == "OK") {
    const HWND box = findMessageBox();
    if (box == nullptr) return fail("no message box is up");
    return clickAtScreen(centreOf(GetDlgItem(box, IDOK)));
  }
  const HWND main = findMainWindow();
  if (main == nullptr) return fail("the window is closed");
  if (target == "close") {
    RECT box;
    if (!input_.closeBoxOnScreen(main, box)) return fail("the window has no close box");
    return clickCloseBox(centreOf(box));
  }
  const HWND control = findControl(target);
  if (control == nullptr) return fail("no control named " + charset::quotedForMessage(target));
  return clickAtScreen(centreOf(control));
}

bool ScriptRunner::clickAtScreen(POINT point) {
  queueInput([this, point] { input_.pressMouseButton(point); });
  queueInput([this, point] { input_.releaseMouseButton(point); });
  return true;
}

// A close box follows the pressed button in a loop of its own that takes nothing but mouse
// messages, so the press and the release go in together, as one quick click.
bool ScriptRunner::clickCloseBox(POINT point) {
  queueInput([this, point] {
    input_.pressMouseButton(point);
    input_.releaseMouseButton(point);
  });
  return true;
}

// The point counts from the corner of the window's client area and must fall on the window.
bool ScriptRunner::clickInWindow(int x, int y) {
  const HWND main = findMainWindow();
  if (main == nullptr) return fail("the window is closed");
  POINT point{x, y};
  ClientToScreen(main, &point);
  RECT outer;
  GetWindowRect(main, &outer);
  if (!PtInRect(&outer, point)) {
    return fail("the point " + std::to_string(x) + "," + std::to_string(y) +
                " lies outside the window");
  }
  return clickAtScreen(point);
}

bool ScriptRunner::pressChord(const KeyChord& chord) {
  for (const unsigned char modifier : chord.modifiers) {
    queueInput([this, modifier] { input_.pressKey(modifier); });
  }
  const unsigned char key = chord.key;
  queueInput([this, key] { input_.pressKey(key); });
  queueInput([this, key] { input_.releaseKey(key); });
  for (auto modifier = chord.modifiers.rbegin(); modifier != chord.modifiers.rend(); ++modifier) {
    queueInput([this, code = *modifier] { input_.releaseKey(code); });
  }
  return true;
}

bool ScriptRunner::type(const std::string& text) {
  auto gbk = charset::utf8ToGbk(text, charset::kRefuseBadText);
  if (!gbk) return fail("the text cannot be written in GBK");
  if (gbk->empty()) return false;
  typeFrom(std::make_shared<const std::string>(std::move(*gbk)), 0);
  return true;
}

// One character is typed, and its event queues the next: however long the text, the queue holds
// one event for it.
void ScriptRunner::typeFrom(std::shared_ptr<const std::string> gbk, std::size_t at) {
  queueInput([this, gbk = std::move(gbk), at] {
    const std::size_t length = gbkCharacterLength(*gbk, at);
    input_.typeCharacter(gbk->substr(at, length));
    if (at + length < gbk->size()) typeFrom(gbk, at + length);
  });
}

bool ScriptRunner::paste(const std::string& text) {
  auto gbk = charset::utf8ToGbk(text, charset::kRefuseBadText);
  if (!gbk) return fail("the text cannot be written in GBK");
  queueInput([this, clip = std::move(*gbk)] { input_.putOnClipboard(clip); });
  return pressChord({{VK_CONTROL}, 'V'});
}

// The picture holds the window with its frame, and the message box where it lies, if one is up.
bool ScriptRunner::writeShot(const std::string& file) {
  const HWND main = findMainWindow();
  if (main == nullptr) return fail("the window is closed");
  RedrawWindow(main, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  RECT area;
  GetWindowRect(main, &area);
  if (const HWND box = findMessageBox()) {
    RedrawWindow(box, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT boxArea;
    GetWindowRect(box, &boxArea);
    UnionRect(&area, &area, &boxArea);
  }
  if (!input_.writeShot(file, area)) fail("cannot write " + charset::quotedForMessage(file));
  return false;
}

// At the end of the script: the close box of the window in front, the message box first.
bool ScriptRunner::closeFrontWindow() {
  if (++closeAttempts_ > kCloseAttemptLimit) return false;
  HWND front = findMessageBox();
  if (front == nullptr) front = findMainWindow();
  RECT box;
  if (front == nullptr || !input_.closeBoxOnScreen(front, box)) return false;
  return clickCloseBox(centreOf(box));
}

bool ScriptRunner::fail(const std::string& reason) {
  ++errorCount_;
  errors_ << "error: line " << lineNumber_ << ": " << reason << '\n' << std::flush;
  return false;
}
