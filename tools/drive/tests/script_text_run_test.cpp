// What a script can hold besides commands: the line ends and the byte order mark that editors
// write, lines too long or full of control bytes, a paste far past what a box shows.
#include <gtest/gtest.h>

#include "tools/drive/script_reader.h"
#include "tools/drive/tests/drive_run.h"
#include "tools/drive/tests/dump_lines.h"

namespace {

class ScriptTextRun : public DriverRun {};

TEST_P(ScriptTextRun, AByteOrderMarkAndAnyLineEndsAreTakenAsEditorsWriteThem) {
  const DriveResult result =
      run("\xEF\xBB\xBF" "click 单选框2\r\ndump\rclick 单选框1\rdump\r\n# end\r");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(lineFor(nthDump(result.output, 0), "单选框2"), "单选框2: checked") << result.output;
  EXPECT_EQ(lineFor(nthDump(result.output, 1), "单选框1"), "单选框1: checked") << result.output;
  EXPECT_EQ(result.status, 0);
}

// Each wrong line gets one short line on standard error, whatever it holds; a line too long is
// refused without being kept; a paste into a volume box is taken whole, as the box's limit is the
// largest there is (the program sets it to 0).
TEST_P(ScriptTextRun, HostileLinesGetShortEscapedErrorsAndTheScriptGoesOn) {
  const std::string digits(40'000, '7');
  const DriveResult result =
      run("fly " + std::string(kLongestScriptLine, 'x') + "\nclick \x1B]0;x\a" +
          std::string(100'000, 'y') + "\nclick 编辑框_体积2\nkey Ctrl+A\npaste " + digits +
          "\ndump\n");
  EXPECT_EQ(linesOf(result.errors),
            (Lines{"error: line 1: the line is longer than 1048576 bytes",
                   "error: line 2: no control named '\\x1B]0;x\\x07yyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy...'"}))
      << result.errors.substr(0, 400);
  EXPECT_EQ(lineFor(nthDump(result.output, 0), "编辑框_体积2"),
            "编辑框_体积2: \"" + digits + "\" enabled sel 40000-40000");
  EXPECT_EQ(result.status, 3);
}

ALCOHOL75_DRIVER_SUITE(ScriptTextRun);

// Positions travel as 16-bit halves of a message's parameter: a screen they cannot carry is
// refused, as is any size that is not two plain numbers. (The Windows driver takes the system's
// screen, so only the Linux one is asked.)
TEST(DriverScreen, ASizePositionsCannotCarryOrThatIsMalformedIsAUsageError) {
  for (const char* screen : {"65305x768", "32768x768", "5x5junk", "99999999999x1", "-5x5"}) {
    const DriveResult result =
        drive(DriverHost::linuxHeadless, "click 单选框2\ndump\n", std::string("--screen ") + screen);
    EXPECT_EQ(result.status, 2) << screen;
    EXPECT_EQ(result.output, "") << screen;
    EXPECT_EQ(result.errors.rfind("usage: alcohol75-drive", 0), 0u) << result.errors;
  }
  const DriveResult largest = drive(DriverHost::linuxHeadless, "click 单选框2\ndump\n",
                                    "--screen 32767x32767");
  EXPECT_EQ(lineFor(nthDump(largest.output, 0), "单选框2"), "单选框2: checked")
      << largest.output;
}

}  // namespace
