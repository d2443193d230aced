// The keyboard as a user feels it, through the whole program: the focus at start and how Tab,
// Shift+Tab and the arrow keys move it, what the edit boxes take, Esc, the too-strong strength
// typed digit by digit, and switching to another program and back.
#include <gtest/gtest.h>

#include "logic/tests/result_sentences.h"
#include "tools/drive/tests/drive_run.h"
#include "tools/drive/tests/dump_lines.h"

namespace {

// An empty fixture gives the suite its own name for ALCOHOL75_DRIVER_SUITE.
class KeyboardRun : public DriverRun {};

// Every `focus:` line of the dumps, in order.
Lines focusLines(const std::string& output) {
  // Each dump holds exactly one focus line, so this yields one line per dump, in script order.
  return linesStartingWith(output, "focus: ");
}

TEST_P(KeyboardRun, DigitsTypedAtStartChangeNothing) {
  // Focus starts on a radio button, so the typed digits reach no edit box; exactly three `event`
  // lines means typing raised nothing.
  const std::string output = runDriver("type 123\ndump\n", "--trace");
  const Lines dump = nthDump(output, 0);
  EXPECT_EQ(lineFor(dump, "focus"), "focus: 单选框1") << output;
  EXPECT_EQ(lineFor(dump, "编辑框_浓度1"), "编辑框_浓度1: \"95\" enabled sel 0-0");
  // "sel 0-4" is the whole of "1000", unchanged from start-up.
  EXPECT_EQ(lineFor(dump, "编辑框_体积2"), "编辑框_体积2: \"1000\" enabled sel 0-4");
  EXPECT_EQ(linesStartingWith(output, "event").size(), 3u) << output;
}

// In method 1, four Tabs from 单选框1 visit 单选框2, 编辑框_浓度1 and 编辑框_体积2 and wrap back; the disabled
// 编辑框_体积1 is never visited.
TEST_P(KeyboardRun, TabAndShiftTabFollowTheOrderSkippingTheDisabledBox) {
  struct Row {
    const char* script;
    Lines focus;
  } const rows[] = {
      {"key Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\n",
       {"focus: 单选框2", "focus: 编辑框_浓度1", "focus: 编辑框_体积2", "focus: 单选框1"}},
      {"key Shift+Tab\ndump\nkey Shift+Tab\ndump\nkey Shift+Tab\ndump\nkey Shift+Tab\ndump\n",
       {"focus: 编辑框_体积2", "focus: 编辑框_浓度1", "focus: 单选框2", "focus: 单选框1"}},
      // In method 2 the strong volume box takes part and the target volume box does not.
      {"click 单选框2\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\nkey Tab\ndump\n",
       {"focus: 编辑框_浓度1", "focus: 编辑框_体积1", "focus: 单选框1", "focus: 单选框2"}},
  };
  // Each row starts a fresh driver, so no row sees another's state.
  for (const Row& row : rows) {
    EXPECT_EQ(focusLines(runDriver(row.script)), row.focus) << row.script;
  }
}

TEST_P(KeyboardRun, TabOntoARadioButtonRaisesNoClicked) {
  // With only three events, moving onto 单选框2 with Tab did not click it, as the unchecked state in
  // the first dump confirms.
  const std::string output = runDriver("key Tab\ndump\nkey Tab\nkey Tab\nkey Tab\n", "--trace");
  EXPECT_EQ(linesStartingWith(output, "event").size(), 3u) << output;
  EXPECT_EQ(lineFor(nthDump(output, 0), "单选框2"), "单选框2: unchecked");
  EXPECT_EQ(lineFor(nthDump(output, 0), "单选框1"), "单选框1: checked");
}

TEST_P(KeyboardRun, ShiftTabFromTheFirstRadioSelectsTheTargetVolumeForReplacing) {
  // Shift+Tab from the first control wraps to the last, 编辑框_体积2, with all four characters
  // selected, so the typed 7 replaces "1000" and the result is recomputed.
  const std::string output = runDriver("key Shift+Tab\ndump\ntype 7\ndump\n");
  EXPECT_EQ(lineFor(nthDump(output, 0), "编辑框_体积2"), "编辑框_体积2: \"1000\" enabled sel 0-4")
      << output;
  const Lines after = nthDump(output, 1);
  EXPECT_EQ(lineFor(after, "编辑框_体积2"), "编辑框_体积2: \"7\" enabled sel 1-1") << output;
  EXPECT_EQ(lineFor(after, "标签_计算结果"),
            "标签_计算结果: \"需要添加浓度为95的酒精体积是：5.53 ml\"");
}

// Each arrow switches the method and wraps around; the clicked event and the handler's writes
// come before the focus moves, as the trace shows.
TEST_P(KeyboardRun, ArrowKeysSwitchTheMethodAndWrap) {
  struct Row {
    const char* keys;
  } const rows[] = {{"Down"}, {"Right"}, {"Up"}, {"Left"}};
  // All four arrows behave alike, so every row is held to the same trace and dumps.
  for (const Row& row : rows) {
    const std::string key = std::string("key ") + row.keys + "\n";
    const std::string output = runDriver(key + "dump\n" + key + "dump\n", "--trace");
    Lines trace;
    // Only event and focus-moved lines are kept, so dumps and other trace lines stay out of the
    // comparison.
    for (const std::string& line : linesOf(output)) {
      if (line.rfind("event", 0) == 0 || line.rfind("focus moved", 0) == 0) trace.push_back(line);
    }
    // Three start-up events, then each arrow press adds a clicked event, two text-changed writes
    // and a focus move: 3 + 2 × 4 = 11 lines, plus a third text-changed line from start-up, makes
    // 12.
    const Lines wanted = {"event: MainWindow created",        "event: 编辑框_体积1 text-changed",
                          "event: 编辑框_体积2 text-changed", "focus moved: 单选框1",
                          "event: 单选框2 clicked",           "event: 编辑框_体积1 text-changed",
                          "event: 编辑框_体积2 text-changed", "focus moved: 单选框2",
                          "event: 单选框1 clicked",           "event: 编辑框_体积1 text-changed",
                          "event: 编辑框_体积2 text-changed", "focus moved: 单选框1"};
    EXPECT_EQ(trace, wanted) << row.keys << output;
    const Lines first = nthDump(output, 0);
    EXPECT_EQ(lineFor(first, "focus"), "focus: 单选框2") << row.keys;
    EXPECT_EQ(lineFor(first, "单选框2"), "单选框2: checked") << row.keys;
    EXPECT_EQ(lineFor(first, "单选框1"), "单选框1: unchecked") << row.keys;
    // The switch to method 2 fills 编辑框_体积1 with "500", all three characters selected.
    EXPECT_EQ(lineFor(first, "编辑框_体积1"), "编辑框_体积1: \"500\" enabled sel 0-3");
    EXPECT_EQ(lineFor(nthDump(output, 1), "focus"), "focus: 单选框1") << row.keys;
    EXPECT_EQ(lineFor(nthDump(output, 1), "单选框1"), "单选框1: checked") << row.keys;
  }
}

// A refused character changes nothing and raises nothing: the box's only change events are the
// one from start-up and one per accepted character.
TEST_P(KeyboardRun, EditBoxesTakeOnlyDecimalCharactersWhenTyped) {
  struct Row {
    const char* typed;
    const char* box;
    std::size_t changes;
  } const rows[] = {
      {"a", "\"1000\" enabled sel 0-4", 1},        {"+", "\"1000\" enabled sel 0-4", 1},
      {",", "\"1000\" enabled sel 0-4", 1},        {" ", "\"1000\" enabled sel 0-4", 1},
      {"１２", "\"1000\" enabled sel 0-4", 1},     {"九", "\"1000\" enabled sel 0-4", 1},
      {"--1..2", "\"--1..2\" enabled sel 6-6", 7}, {"1a2", "\"12\" enabled sel 2-2", 3},
  };
  for (const Row& row : rows) {
    // Shift+Tab first puts the typing into 编辑框_体积2 with "1000" selected, so an accepted first
    // character replaces it.
    const std::string output =
        runDriver(std::string("key Shift+Tab\ntype ") + row.typed + "\ndump\n", "--trace");
    EXPECT_EQ(lineFor(nthDump(output, 0), "编辑框_体积2"), std::string("编辑框_体积2: ") + row.box)
        << row.typed << output;
    // For "--1..2", six accepted characters plus the start-up change make 7; for "1a2", the 'a' is
    // refused, giving "12" and 1 + 2 = 3.
    EXPECT_EQ(linesStartingWith(output, "event: 编辑框_体积2").size(), row.changes) << row.typed;
  }
}

TEST_P(KeyboardRun, TheStrengthBoxRefusesAFifthCharacterTypedOrPasted) {
  const std::string output = runDriver(
      "click 编辑框_浓度1\nkey Ctrl+A\ntype 75.55\ndump\n"
      "key Ctrl+A\npaste abcdef\ndump\npaste x\ndump\n");
  // "75.55" stops at four characters, "75.5", with the caret at the end.
  EXPECT_EQ(lineFor(nthDump(output, 0), "编辑框_浓度1"), "编辑框_浓度1: \"75.5\" enabled sel 4-4")
      << output;
  EXPECT_EQ(lineFor(nthDump(output, 1), "编辑框_浓度1"), "编辑框_浓度1: \"abcd\" enabled sel 4-4")
      << "pasted letters are taken, up to the limit";
  EXPECT_EQ(lineFor(nthDump(output, 1), "标签_计算结果"),
            resultLabelLine(sentenceUtf8(kStrengthErrorText)));
  // At the four-character limit a pasted "x" changes nothing.
  EXPECT_EQ(lineFor(nthDump(output, 2), "编辑框_浓度1"), "编辑框_浓度1: \"abcd\" enabled sel 4-4");
  // The volume boxes have no limit of their own.
  const std::string volume = runDriver("key Shift+Tab\npaste 12345678901234567890\ndump\n");
  EXPECT_EQ(lineFor(nthDump(volume, 0), "编辑框_体积2"),
            "编辑框_体积2: \"12345678901234567890\" enabled sel 20-20");
}

TEST_P(KeyboardRun, PlainEscClosesAndEscWithAModifierDoesNot) {
  struct Row {
    const char* script;
    const char* window;
  } const rows[] = {
      {"key Esc\ndump\n", "window: closed"},
      {"click 编辑框_体积2\nkey Esc\ndump\n", "window: closed"},
      {"click 单选框2\nkey Esc\ndump\n", "window: closed"},
      {"key Shift+Esc\ndump\n", "window: shown 535x325 at 244,221"},
      {"key Ctrl+Esc\ndump\n", "window: shown 535x325 at 244,221"},
      {"click 编辑框_浓度1\nkey Alt+Esc\ndump\n", "window: shown 535x325 at 244,221"},
      {"key Enter\nkey F1\ndump\n", "window: shown 535x325 at 244,221"},
  };
  // Every row ends with "exit: 0": when the window survives the script, the driver closes the
  // front window by its close box at the end.
  for (const Row& row : rows) {
    const std::string output = runDriver(row.script);
    // The first line of a dump is its window line, "window: closed" once the window is gone.
    EXPECT_EQ(nthDump(output, 0).front(), row.window) << row.script << output;
    EXPECT_EQ(linesOf(output).back(), "exit: 0") << row.script;
  }
}

// "1" and "10" only show the error text; "101" brings up the box, which takes the keys while it
// is up; after it is dismissed the strength is "95", selected, in the focused box, and the next
// digit replaces it.
TEST_P(KeyboardRun, TooStrongStrengthTypedDigitByDigit) {
  struct Row {
    const char* dismiss;
  } const rows[] = {{"click OK"}, {"key Enter"}, {"key Space"}, {"key Esc"}};
  for (const Row& row : rows) {
    // "1" and "10" only set the error text; "101" brings up the box; then "5", Tab, Shift+Tab and
    // Down all go to the box, which is why the strength stays "101" and 单选框1 stays checked; after
    // the dismissal "95" is selected, so "8" replaces it.
    const std::string output =
        runDriver(std::string("click 编辑框_浓度1\nkey Ctrl+A\ntype 1\ndump\ntype 0\ndump\ntype 1\n"
                              "type 5\nkey Tab\nkey Shift+Tab\nkey Down\ndump\n") +
                  row.dismiss + "\ndump\ntype 8\ndump\n");
    const std::string error = resultLabelLine(sentenceUtf8(kStrengthErrorText));
    EXPECT_EQ(lineFor(nthDump(output, 0), "标签_计算结果"), error) << row.dismiss << output;
    EXPECT_EQ(nthDump(output, 0).back(), "msgbox: none");
    EXPECT_EQ(lineFor(nthDump(output, 1), "标签_计算结果"), error);
    const Lines up = nthDump(output, 2);
    EXPECT_EQ(up.back(),
              messageBoxLine(sentenceUtf8(kErrorBoxTitle), sentenceUtf8(kStrengthErrorText)))
        << row.dismiss;
    EXPECT_EQ(lineFor(up, "编辑框_浓度1"), "编辑框_浓度1: \"101\" enabled sel 3-3");
    EXPECT_EQ(lineFor(up, "单选框1"), "单选框1: checked") << "keys reach only the box";
    const Lines after = nthDump(output, 3);
    EXPECT_EQ(after.back(), "msgbox: none") << row.dismiss << output;
    EXPECT_EQ(lineFor(after, "focus"), "focus: 编辑框_浓度1") << row.dismiss;
    EXPECT_EQ(lineFor(after, "编辑框_浓度1"), "编辑框_浓度1: \"95\" enabled sel 0-2");
    EXPECT_EQ(lineFor(nthDump(output, 4), "编辑框_浓度1"), "编辑框_浓度1: \"8\" enabled sel 1-1")
        << row.dismiss;
  }
}

TEST_P(KeyboardRun, SwitchingAwayAndBackKeepsTheFocusedControl) {
  // While switched away the program has no focus ("focus: none"); switching back restores 编辑框_体积2
  // with the caret still at the end, so "5" appends to make "10005". Two Tabs then wrap through
  // 单选框1 to 单选框2, and that focus also survives a switch away and back.
  const std::string output = runDriver(
      "click 编辑框_体积2\nkey End\nswitch-away\ndump\nswitch-back\ndump\ntype 5\ndump\n"
      "key Tab\nkey Tab\nswitch-away\nswitch-back\ndump\n");
  EXPECT_EQ(focusLines(output),
            (Lines{"focus: none", "focus: 编辑框_体积2", "focus: 编辑框_体积2", "focus: 单选框2"}))
      << output;
  EXPECT_EQ(lineFor(nthDump(output, 2), "编辑框_体积2"), "编辑框_体积2: \"10005\" enabled sel 5-5");
}

TEST_P(KeyboardRun, EditingKeysInAVolumeBox) {
  struct Row {
    const char* script;
    const char* box;
  } const rows[] = {
      {"key Shift+Tab\nkey End\nkey Left\nkey Left\ntype 5\n", "\"10500\" enabled sel 3-3"},
      {"key Shift+Tab\nkey Home\nkey Delete\n", "\"000\" enabled sel 0-0"},
      // Undo puts the deleted character back selected, and takes back a typed run at once.
      {"key Shift+Tab\nkey End\nkey Backspace\nkey Ctrl+Z\n", "\"1000\" enabled sel 3-4"},
      {"key Shift+Tab\nkey End\ntype 34\nkey Ctrl+Z\n", "\"1000\" enabled sel 4-4"},
      {"key Shift+Tab\nkey Home\nkey Shift+End\ntype 2\n", "\"2\" enabled sel 1-1"},
      {"key Shift+Tab\nkey Ctrl+A\nkey Ctrl+C\nkey End\nkey Ctrl+V\n",
       "\"10001000\" enabled sel 8-8"},
  };
  for (const Row& row : rows) {
    const std::string output = runDriver(std::string(row.script) + "dump\n");
    EXPECT_EQ(lineFor(nthDump(output, 0), "编辑框_体积2"), std::string("编辑框_体积2: ") + row.box)
        << row.script << output;
  }
}

// Runs the suite on each host that driverHosts lists: Linux always, and Wine when the Windows
// program was built.
ALCOHOL75_DRIVER_SUITE(KeyboardRun);

}  // namespace
