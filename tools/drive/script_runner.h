#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <istream>
#include <ostream>
#include <string>

#include <windows.h>

#include "tools/drive/input_device.h"
#include "tools/drive/script_line.h"
#include "tools/drive/script_reader.h"

// The driver's exit status when a line of the script was wrong; otherwise it ends with the
// program's own exit code.
inline constexpr int kScriptErrorStatus = 3;
// The driver's exit status when its output could not be written (a full disk, a closed output).
inline constexpr int kOutputErrorStatus = 4;

// Carries out a driving script whenever the program waits for input: lines that only look
// (dump, shot) run at once, a line of input becomes a queue of events (a key going down, a key
// going up, one typed character), and each call hands the program one event, so every key finds
// the focus where the previous one left it. At the end of the script the window in front is
// closed by its close box, until none is left. Errors name their line and go to `errors`.
class ScriptRunner {
 public:
  ScriptRunner(InputDevice& input, std::istream& script, std::ostream& out, std::ostream& errors);

  // Called while the program waits for input. True when the program was given input; false when
  // the script is over and nothing is left to close.
  bool giveInput();
  // Once the program has ended with `exitCode`, the rest of the script still runs: dumps show the
  // closed window, and input has nobody to reach. Prints the exit line and returns the driver's
  // status: the program's exit code, kScriptErrorStatus when a line was wrong or the script could
  // not be read, or kOutputErrorStatus when the output could not be written.
  int finishScript(int exitCode);

 private:
  // True when the line gave the program input.
  bool carryOut(const ScriptCommand& command);
  void queueInput(std::function<void()> event) { pendingInput_.push_back(std::move(event)); }
  bool nextCommand(ScriptCommand& command);
  bool deliverNextInput();
  bool click(const std::string& target);
  bool clickAtScreen(POINT point);
  bool clickCloseBox(POINT point);
  bool clickInWindow(int x, int y);
  bool pressChord(const KeyChord& chord);
  bool type(const std::string& text);
  void typeFrom(std::shared_ptr<const std::string> gbk, std::size_t at);
  bool paste(const std::string& text);
  bool writeShot(const std::string& file);
  bool closeFrontWindow();
  // Reports the current line as an error; false, as the line gave no input.
  bool fail(const std::string& reason);

  InputDevice& input_;
  ScriptReader script_;
  std::ostream& out_;
  std::ostream& errors_;
  int lineNumber_ = 0;
  int errorCount_ = 0;
  int closeAttempts_ = 0;
  std::deque<std::function<void()>> pendingInput_;
};
