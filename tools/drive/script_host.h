#pragma once

#include <deque>
#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "platform/headless_host.h"
#include "tools/drive/script_line.h"

// The headless screen with a script as its input device: whenever the program waits for input,
// script lines are carried out until one of them is input. A line's input reaches the program
// one event at a time (a key going down, a key going up, one typed byte), each when the program
// waits again, so every key finds the focus where the previous one left it. At the end of the
// script the window in front is closed by its close box, until none is left.
class ScriptHost final : public platform::Host {
 public:
  ScriptHost(int screenWidth, int screenHeight, std::istream& script, std::ostream& out);

  platform::Framebuffer& framebuffer() override { return screen_.framebuffer(); }
  void present(const RECT& changed) override { screen_.present(changed); }
  bool waitForInput() override;
  // Called each time the program waits for input, before anything is carried out.
  void setWaitObserver(std::function<void()> observer) { waitObserver_ = std::move(observer); }
  // Once the program has ended, the rest of the script still runs: dumps and shots show the
  // closed window, and input has nobody to reach.
  void finishScript();

 private:
  // True when the line gave the program input.
  bool carryOut(const ScriptCommand& command);
  void queueInput(std::function<void()> event) { pendingInput_.push_back(std::move(event)); }
  // Hands the next queued event to the program; false when none is left.
  bool nextCommand(ScriptCommand& command);
  bool deliverNextInput();
  bool click(const std::string& target);
  bool clickAtScreen(POINT point);
  bool clickInWindow(int x, int y);
  bool pressChord(const KeyChord& chord);
  bool type(const std::string& text);
  bool paste(const std::string& text);
  bool writeShot(const std::string& file);
  bool closeFrontWindow();
  // Reports the current line as an error; false, as the line gave no input.
  bool fail(const std::string& reason);

  platform::HeadlessHost screen_;
  std::istream& script_;
  std::ostream& out_;
  int lineNumber_ = 0;
  int closeAttempts_ = 0;
  std::deque<std::function<void()>> pendingInput_;
  std::function<void()> waitObserver_;
};
