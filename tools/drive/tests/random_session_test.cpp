// A long session of random user input from a fixed seed: keys, typing, pastes, clicks anywhere
// in the window and switches to another program and back. Whatever happens, the program keeps
// exactly one method selected, the label holds a result sentence or the error text, and it ends
// normally.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "tools/drive/tests/drive_run.h"
#include "tools/drive/tests/dump_lines.h"

namespace {

// Adds nothing to DriverRun; it gives TEST_P and the suite macro at the end a fixture of this
// name.
class RandomSession : public DriverRun {};

// Every key the driver knows except those that close the window (plain Esc, Alt+F4).
const char* const kKeys[] = {"Tab",    "Shift+Tab", "Left",       "Right",      "Up",
                             "Down",   "Home",      "End",        "Backspace",  "Delete",
                             "Enter",  "Space",     "Shift+Esc",  "Ctrl+Esc",   "Alt+Esc",
                             "F1",     "Ctrl+A",    "Ctrl+C",     "Ctrl+X",     "Ctrl+V",
                             "Ctrl+Z", "Shift+End", "Shift+Home", "Shift+Left", "Shift+Right",
                             "1",      "7",         "0",          "a",          "Shift+Up"};
// randomTyping joins one to four of these pieces, so a typed run can mix ASCII digits and signs
// with a full-width digit and a CJK numeral.
const char* const kTypedPieces[] = {"0", "1", "5", "9", "-", ".", "a", "+", ",", "９", "九"};
// The pastes include values inside and outside the 75-100 range that the error text names, an
// exponent form, a 20-digit number and non-ASCII digits.
const char* const kPastedTexts[] = {
    "95", "100", "101", "1e3", "abc", "９５", "-", "75.000", "12345678901234567890", "九五"};
// The named click targets are the two method choices, three edit boxes, the result label and OK.
const char* const kClickTargets[] = {
    "单选框1", "单选框2", "编辑框_浓度1", "编辑框_体积1", "编辑框_体积2", "标签_计算结果", "OK"};

// Draws a uniform index from 0 to N-1 inclusive, with N deduced from the array, so adding an entry
// to any table needs no other change.
template <typename T, std::size_t N>
const T& pick(std::mt19937& random, const T (&choices)[N]) {
  return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

std::string randomTyping(std::mt19937& random) {
  std::string text;
  // The length is uniform over 1..4; for example, a length of 3 could yield "9九-".
  const int length = std::uniform_int_distribution<int>(1, 4)(random);
  for (int index = 0; index < length; ++index) text += pick(random, kTypedPieces);
  return text;
}

std::string randomLine(std::mt19937& random) {
  // The roll 0..99 splits as follows: 0-44 is a key (45%), 45-64 typing (20%), 65-71 a paste (7%),
  // 72-87 a named click (16%), 88-94 a click at coordinates (7%), 95-97 switch-away (3%) and 98-99
  // switch-back (2%).
  const int kind = std::uniform_int_distribution<int>(0, 99)(random);
  if (kind < 45) return std::string("key ") + pick(random, kKeys);
  if (kind < 65) return "type " + randomTyping(random);
  if (kind < 72) return std::string("paste ") + pick(random, kPastedTexts);
  if (kind < 88) return std::string("click ") + pick(random, kClickTargets);
  if (kind < 95) {
    std::uniform_int_distribution<int> x(0, 528);
    std::uniform_int_distribution<int> y(0, 295);
    return "click " + std::to_string(x(random)) + " " + std::to_string(y(random));
  }
  return kind < 98 ? "switch-away" : "switch-back";
}

// The line must start with the label's name, a colon, a space and a quote. The rest must be either
// exactly the error text, or one of two result sentences recognised only by their opening and
// closing words. The closing quote is part of each tail.
bool isResultOrError(const std::string& line) {
  const std::string prefix = "标签_计算结果: \"";
  if (line.rfind(prefix, 0) != 0) return false;
  const std::string text = line.substr(prefix.size());
  const auto endsWith = [&](const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  return text == "高浓度酒精度应在75-100之间\"" ||
         (text.rfind("需要添加浓度为", 0) == 0 && endsWith(" ml\"")) ||
         (text.rfind("可以得到：", 0) == 0 && endsWith("的水\""));
}

TEST_P(RandomSession, ThousandsOfRandomActionsKeepTheWindowConsistent) {
  // A fixed seed makes every run generate the same script, so a failing dump can be reproduced.
  std::mt19937 random(20261212);
  std::ostringstream script;
  constexpr int kActions = 3000;
  constexpr int kActionsPerDump = 15;
  for (int action = 1; action <= kActions; ++action) {
    script << randomLine(random) << '\n';
    // A dump after every 15th action gives 3000 / 15 = 200 dumps.
    if (action % kActionsPerDump == 0) script << "dump\n";
  }
  const DriveResult result = run(script.str());
  const std::string& output = result.output;
  ASSERT_FALSE(output.empty()) << result.errors;
  EXPECT_EQ(linesOf(output).back(), "exit: 0") << "the program ended normally\n" << result.errors;
  const Lines windows = linesStartingWith(output, "window: ");
  ASSERT_EQ(windows.size(), std::size_t(kActions / kActionsPerDump)) << "every dump was printed";
  for (int dump = 0; dump < kActions / kActionsPerDump; ++dump) {
    const Lines lines = nthDump(output, dump);
    // The dump layout is fixed at nine lines: index 0 is the window, 2 and 3 are the method
    // choices, and 7 is the result label.
    ASSERT_EQ(lines.size(), 9u) << "dump " << dump;
    EXPECT_EQ(lines[0], "window: shown 535x325 at 244,221") << "dump " << dump;
    const bool first = lines[2] == "单选框1: checked";
    const bool second = lines[3] == "单选框2: checked";
    // Comparing the two flags passes only when exactly one is checked; both or neither fails.
    EXPECT_NE(first, second) << "exactly one method, dump " << dump << ": " << lines[2] << " "
                             << lines[3];
    EXPECT_TRUE(isResultOrError(lines[7])) << "dump " << dump << ": " << lines[7];
  }
  // The only error line accepted is one that mentions that no message box is up. An empty error
  // stream passes trivially.
  for (const std::string& error : linesStartingWith(result.errors, "error: ")) {
    EXPECT_NE(error.find("no message box is up"), std::string::npos) << error;
  }
}

ALCOHOL75_DRIVER_SUITE(RandomSession);

}  // namespace
