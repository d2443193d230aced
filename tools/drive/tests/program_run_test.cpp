// The whole program driven as a user would: start, both methods, typing and pasting, the
// too-strong strength with its message box, and the ways to close the window.
#include <gtest/gtest.h>

#include "logic/tests/result_sentences.h"
#include "tools/drive/tests/drive_run.h"
#include "tools/drive/tests/dump_lines.h"

namespace {

class ProgramRun : public DriverRun {};

const Lines kStartState = {
    "window: shown 535x325 at 244,221",
    "focus: 单选框1",
    "单选框1: checked",
    "单选框2: unchecked",
    "编辑框_浓度1: \"95\" enabled sel 0-0",
    "编辑框_体积1: \"\" disabled sel 0-0",
    "编辑框_体积2: \"1000\" enabled sel 0-4",
    resultLabelLine(sentenceUtf8(kMethod1At95)),
    "msgbox: none",
};

TEST_P(ProgramRun, StartsInMethodOneWithTheCreatedEventFirst) {
  const DriveResult result = run("dump\n", "--trace");
  const std::string& output = result.output;
  const Lines events = linesStartingWith(output, "event");
  const Lines wanted = {"event: MainWindow created", "event: 编辑框_体积1 text-changed",
                        "event: 编辑框_体积2 text-changed"};
  EXPECT_EQ(events, wanted) << output;
  EXPECT_EQ(nthDump(output, 0), kStartState) << output;
  EXPECT_EQ(linesOf(output).back(), "exit: 0");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.status, 0);
}

TEST_P(ProgramRun, WindowIsCentredOnTheGivenScreen) {
  const std::string output = runDriver("dump\n", "--screen 1920x1080");
  EXPECT_EQ(nthDump(output, 0).front(), "window: shown 535x325 at 692,377") << output;
}

TEST_P(ProgramRun, MethodClicksSetTheDefaultsAndTheResult) {
  struct Row {
    const char* script;
    const char* volume1;
    const char* volume2;
    std::string label;
  } const rows[] = {
      {"click 单选框2\n", "编辑框_体积1: \"500\" enabled sel 0-3",
       "编辑框_体积2: \"\" disabled sel 0-0", resultLabelLine(sentenceUtf8(kMethod2At95))},
      {"click 单选框2\nclick 单选框1\n", "编辑框_体积1: \"\" disabled sel 0-0",
       "编辑框_体积2: \"1000\" enabled sel 0-4", resultLabelLine(sentenceUtf8(kMethod1At95))},
      {"click 编辑框_体积2\nkey Ctrl+A\ntype 5\nclick 单选框1\n",
       "编辑框_体积1: \"\" disabled sel 0-0", "编辑框_体积2: \"1000\" enabled sel 0-4",
       resultLabelLine(sentenceUtf8(kMethod1At95))},
  };
  for (const Row& row : rows) {
    const Lines dump = nthDump(runDriver(std::string(row.script) + "dump\n"), 0);
    EXPECT_EQ(lineFor(dump, "编辑框_体积1"), row.volume1) << row.script;
    EXPECT_EQ(lineFor(dump, "编辑框_体积2"), row.volume2) << row.script;
    EXPECT_EQ(lineFor(dump, "标签_计算结果"), row.label) << row.script;
  }
}

TEST_P(ProgramRun, ClickingTheCheckedButtonRaisesClickedAgainWithOneChangePerWrite) {
  const std::string output = runDriver("click 单选框1\n", "--trace");
  const Lines wanted = {"event: MainWindow created",        "event: 编辑框_体积1 text-changed",
                        "event: 编辑框_体积2 text-changed", "event: 单选框1 clicked",
                        "event: 编辑框_体积1 text-changed", "event: 编辑框_体积2 text-changed"};
  EXPECT_EQ(linesStartingWith(output, "event"), wanted) << output;
}

TEST_P(ProgramRun, TypedAndPastedVolumesRecompute) {
  struct Row {
    const char* script;
    const char* volume;
    const char* label;
  } const rows[] = {
      {"click 编辑框_体积2\nkey Ctrl+A\ntype 500\n", "编辑框_体积2: \"500\" enabled sel 3-3",
       "标签_计算结果: \"需要添加浓度为95的酒精体积是：394.74 ml\""},
      {"click 编辑框_体积2\nkey Ctrl+A\npaste 2000\n", "编辑框_体积2: \"2000\" enabled sel 4-4",
       "标签_计算结果: \"需要添加浓度为95的酒精体积是：1578.95 ml\""},
      {"click 单选框2\nclick 编辑框_体积1\nkey Ctrl+A\ntype 95\n",
       "编辑框_体积1: \"95\" enabled sel 2-2",
       "标签_计算结果: \"可以得到：120.33 ml的75°酒精，需要添加：25.33 ml的水\""},
  };
  for (const Row& row : rows) {
    const std::string output = runDriver(std::string(row.script) + "dump\n", "--trace");
    const Lines dump = nthDump(output, 0);
    const std::string box = row.volume;
    EXPECT_EQ(lineFor(dump, box.substr(0, box.find(':'))), row.volume) << row.script;
    EXPECT_EQ(lineFor(dump, "标签_计算结果"), row.label) << row.script;
  }
}

TEST_P(ProgramRun, TooStrongStrengthShowsTheBoxThenResetsTo95) {
  // Selected with Shift+Home, not Ctrl+A, for which Wine's edit control reports a change.
  const std::string output = runDriver(
      "click 编辑框_浓度1\nkey End\nkey Shift+Home\ntype 101\ndump\nclick OK\ndump\n", "--trace");
  const Lines whileUp = nthDump(output, 0);
  EXPECT_EQ(lineFor(whileUp, "标签_计算结果"), resultLabelLine(sentenceUtf8(kStrengthErrorText)))
      << output;
  EXPECT_EQ(whileUp.back(),
            messageBoxLine(sentenceUtf8(kErrorBoxTitle), sentenceUtf8(kStrengthErrorText)));
  const Lines after = nthDump(output, 1);
  EXPECT_EQ(lineFor(after, "编辑框_浓度1"), "编辑框_浓度1: \"95\" enabled sel 0-2") << output;
  EXPECT_EQ(lineFor(after, "标签_计算结果"), resultLabelLine(sentenceUtf8(kMethod1At95)));
  EXPECT_EQ(after.back(), "msgbox: none");
  // "1" and "10" are refused quietly, "101" brings up the box, then the reset to "95".
  EXPECT_EQ(linesStartingWith(output, "event: 编辑框_浓度1").size(), 4u) << output;
}

TEST_P(ProgramRun, EveryWayOfClosingEndsWithExitCodeZero) {
  struct Row {
    const char* script;
  } const rows[] = {
      {"click close\ndump\n"},
      {"key Alt+F4\ndump\n"},
      {"dump\n"},
      {"click 编辑框_浓度1\nkey Ctrl+A\ntype 999\n"},
  };
  for (const Row& row : rows) {
    const std::string output = runDriver(row.script);
    EXPECT_EQ(linesOf(output).back(), "exit: 0") << row.script << output;
  }
  // Close in the system menu (Alt+Space, then its key C): the menu is the real system's, and our
  // platform draws none, so only the Windows program is closed this way.
  if (onWine()) {
    const std::string output = runDriver("key Alt+Space\nkey C\ndump\n");
    EXPECT_EQ(linesOf(output), (Lines{"window: closed", "msgbox: none", "exit: 0"})) << output;
  }
  // Nothing is raised while the window and its controls go away, not even for the focused box.
  const std::string traced = runDriver("click 编辑框_浓度1\nclick close\n", "--trace");
  EXPECT_EQ(linesStartingWith(traced, "event").size(), 3u) << traced;
  const DriveResult closed = run("click close\ndump\nclick 单选框2\n");
  EXPECT_EQ(linesOf(closed.output), (Lines{"window: closed", "msgbox: none", "exit: 0"}));
  EXPECT_EQ(closed.errors, "error: line 3: the program has ended\n");
}

// Each wrong line is named on standard error with its number and a reason, never echoing a NUL or
// a byte that is no UTF-8; the script goes on, and the driver's status says the script was wrong.
// Key names are read in any case.
TEST_P(ProgramRun, WrongLinesAreReportedOnStandardErrorAndTheStatusSaysSo) {
  std::string script =
      "# comment\n\nfly away\nkey Hyper+Q\nclick 没有的控件\nclick OK\ndump extra\n"
      "click 99999 99999\ntype 1";
  script += '\0';
  script += " 2\nclick \xff\xfe\nkey BackSpace\nkey shift+TAB\ndump\nclick 单选框2\ndump\n";
  const DriveResult result = run(script);
  EXPECT_EQ(linesOf(result.errors),
            (Lines{"error: line 3: unknown command 'fly'", "error: line 4: unknown key 'Hyper+Q'",
                   "error: line 5: no control named '没有的控件'",
                   "error: line 6: no message box is up", "error: line 7: 'dump' takes no argument",
                   "error: line 8: the point 99999,99999 lies outside the window",
                   "error: line 9: the line holds a NUL byte",
                   "error: line 10: the line is not UTF-8 text"}))
      << result.errors;
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(linesStartingWith(result.output, "error"), Lines{}) << result.output;
  EXPECT_EQ(lineFor(nthDump(result.output, 0), "focus"), "focus: 编辑框_体积2") << result.output;
  EXPECT_EQ(lineFor(nthDump(result.output, 1), "单选框2"), "单选框2: checked");
  EXPECT_EQ(linesOf(result.output).back(), "exit: 0");
}

ALCOHOL75_DRIVER_SUITE(ProgramRun);

}  // namespace
