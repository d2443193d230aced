#include "tools/calc/calculator_cli.h"

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "logic/tests/result_sentences.h"

namespace {
// Literals of this program are GBK; what a terminal exchanges with the calculator is UTF-8.
std::string utf8(const char8_t* text) {
  return reinterpret_cast<const char*>(text);
}

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun run(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out, err;
  const int status = runCalculatorCli(views, out, err);
  return {status, out.str(), err.str()};
}

const std::string kBoxLine =
    sentenceUtf8(kErrorBoxTitle) + " " + sentenceUtf8(kStrengthErrorText) + "\n";
const std::string kErrorLabel = sentenceUtf8(kStrengthErrorText) + "\n";
const std::string kMethod1Line = sentenceUtf8(kMethod1At95) + "\n";
const std::string kMethod2Line = sentenceUtf8(kMethod2At95) + "\n";

struct Row {
  std::vector<std::string> args;
  int status;
  std::string out;
  std::string err;
};

void expectRuns(std::span<const Row> rows) {
  for (const Row& row : rows) {
    std::string name;
    for (const std::string& arg : row.args) name += arg + " ";
    const CliRun result = run(row.args);
    EXPECT_EQ(result.status, row.status) << name;
    EXPECT_EQ(result.out, row.out) << name;
    EXPECT_EQ(result.err, row.err) << name;
  }
}

TEST(CalculatorCli, WorksOutTheResultForTheTextsAsGiven) {
  const Row rows[] = {
      {{}, 0, kMethod1Line, ""},
      {{"--method", "2", "--volume", "500"}, 0, kMethod2Line, ""},
      {{"--method=2", "--volume=1000", "--strength=75"},
       0,
       utf8(u8"可以得到：1000 ml的75°酒精，需要添加：0 ml的水\n"),
       ""},
      {{"--volume", "500"}, 0, utf8(u8"需要添加浓度为95的酒精体积是：394.74 ml\n"), ""},
      {{"--strength", utf8(u8"９５")},
       0,
       utf8(u8"需要添加浓度为９５的酒精体积是：789.47 ml\n"),
       ""},
      {{"--strength", "74.9"}, 1, kErrorLabel, ""},
      {{"--strength", ""}, 1, kErrorLabel, ""},
      // Too strong: the box, then 95 is put back and the result for it shown.
      {{"--strength", "101"}, 1, kMethod1Line, kBoxLine},
      {{"--method", "2", "--strength", "1e3"}, 1, kMethod2Line, kBoxLine},
      // The strength is set after the volume, so a refused one comes last.
      {{"--strength", "50", "--volume", "2"}, 1, kErrorLabel, ""},
      // Whole texts, where the window would keep "100." of 100.5 or replace the "150" of 150.5.
      {{"--strength", "100.5"}, 1, kMethod1Line, kBoxLine},
      {{"--strength", "150.5"}, 1, kMethod1Line, kBoxLine},
      // No character filter: text the keyboard could not put into the box counts too.
      {{"--volume", "1e3"}, 0, kMethod1Line, ""},
  };
  expectRuns(rows);
}

// The published example, from both sides: 500 ml of 95 % diluted, and the 633.33 ml it makes.
const std::string kContractionPrefix = utf8(u8"考虑混合时的体积收缩（20 °C）：");
const std::string kContractionLine =
    kContractionPrefix +
    utf8(u8"需要添加：147.34 ml（147.08 g）的水，可以得到：633.33 ml的75°酒精\n");
const std::string kNothingToMixLine =
    kContractionPrefix + utf8(u8"没有可混合的（体积应为大于0的有限数）\n");

TEST(CalculatorCli, ContractionAddsTheWaterThatReallyGives75AfterTheWindowsSentence) {
  const Row rows[] = {
      {{"--contraction", "--method", "2", "--volume", "500", "--strength", "95"},
       0,
       kMethod2Line + kContractionLine,
       ""},
      {{"--volume", "633.333333", "--contraction"},
       0,
       utf8(u8"需要添加浓度为95的酒精体积是：500 ml\n") + kContractionLine,
       ""},
      // A too-strong strength is replaced by 95 in the window, but it was refused: no line.
      {{"--contraction", "--method", "2", "--strength", "101"}, 1, kMethod2Line, kBoxLine},
      {{"--contraction", "--strength", "74.9"}, 1, kErrorLabel, ""},
      // Nothing to mix, never a NaN: empty, zero, negative and beyond the single range.
      {{"--contraction", "--method", "2", "--volume", ""},
       0,
       utf8(u8"可以得到：0 ml的75°酒精，需要添加：0 ml的水\n") + kNothingToMixLine,
       ""},
      {{"--contraction", "--volume", "0"},
       0,
       utf8(u8"需要添加浓度为95的酒精体积是：0 ml\n") + kNothingToMixLine,
       ""},
      {{"--contraction", "--method", "2", "--volume", "-500"},
       0,
       utf8(u8"可以得到：-633.33 ml的75°酒精，需要添加：-133.33 ml的水\n") + kNothingToMixLine,
       ""},
      {{"--contraction", "--method", "2", "--volume", "1e39"},
       0,
       utf8(u8"可以得到：1.#INF ml的75°酒精，需要添加：1.#QNAN ml的水\n") + kNothingToMixLine,
       ""},
  };
  expectRuns(rows);
}

// Each says what is wrong in one short line, quoting at most a short piece of the argument with
// its control bytes escaped.
TEST(CalculatorCli, UsageErrorsGiveOneShortLineAndStatus2) {
  struct UsageRow {
    std::vector<std::string> args;
    std::string says;
  } const rows[] = {
      {{"--method", "3"}, "--method must be 1 or 2"},
      {{"--method"}, "--method needs a value"},
      {{"--volume"}, "--volume needs a value"},
      // An option where the value should be is a value left out.
      {{"--volume", "--method", "2"}, "--volume needs a value"},
      {{"--strength", "--contraction"}, "--strength needs a value"},
      {{"--colour", "red"}, "unknown argument '--colour'"},
      {{"500"}, "unknown argument '500'"},
      {{"\x1B]0;x\a"}, "unknown argument '\\x1B]0;x\\x07'"},
      {{std::string(100'000, 'a')}, "unknown argument 'aaaa"},
      {{"--volume", "\xFF"}, "--volume is not UTF-8"},
      {{"--strength", "\xE9\x85"}, "--strength is not UTF-8"},  // cut short
      {{"--volume", utf8(u8"\U0001F600")}, "GBK"},             // no GBK form
      {{"--contraction=yes"}, "--contraction takes no value"},
      {{"--help=x"}, "--help takes no value"},
  };
  for (const UsageRow& row : rows) {
    const std::string name = row.args[0].substr(0, 20);
    const CliRun result = run(row.args);
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_EQ(result.out, "") << name;
    ASSERT_FALSE(result.err.empty()) << name;
    EXPECT_EQ(result.err.rfind("alcohol75-calc: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(row.says), std::string::npos) << result.err;
    EXPECT_LT(result.err.size(), 120u) << name;
    for (std::size_t i = 0; i + 1 < result.err.size(); ++i) {
      EXPECT_GE(static_cast<unsigned char>(result.err[i]), 0x20) << result.err;
    }
    EXPECT_EQ(result.err.back(), '\n');
  }
  EXPECT_EQ(run({"--volume", "-5"}).status, 0) << "a value may start with one minus sign";
}

// A stream that takes nothing, as a full disk or a closed output.
class RefusingBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  int sync() override { return -1; }
};

TEST(CalculatorCli, AnOutputThatCannotBeWrittenIsAFailureSaidInOneLine) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"--help"}, {"--strength", "101"}, {"--method", "2", "--contraction"}}) {
    RefusingBuffer refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    const std::vector<std::string_view> views(args.begin(), args.end());
    EXPECT_EQ(runCalculatorCli(views, out, err), kOutputError) << testing::PrintToString(args);
    const std::string said = err.str();
    EXPECT_TRUE(said.ends_with("alcohol75-calc: cannot write to standard output\n")) << said;
  }
}

TEST(CalculatorCli, HelpExplainsTheOptions) {
  const CliRun result = run({"--help"});
  EXPECT_EQ(result.status, 0);
  for (const char* option :
       {"--method", "--volume", "--strength", "--contraction", "Exit status"}) {
    EXPECT_NE(result.out.find(option), std::string::npos) << option;
  }
}

// The texts are set whole, so the help must not promise typing, and must name each way the
// window, typed into, can end up elsewhere.
TEST(CalculatorCli, HelpSaysHowItDiffersFromTypingInTheWindow) {
  const std::string help = run({"--help"}).out;
  for (const char* promise : {"as typed", "exactly as the window"}) {
    EXPECT_EQ(help.find(promise), std::string::npos) << promise;
  }
  for (const char* difference : {"used as given", "digits, '-' and '.'", "at most 4 characters",
                                 "\"100.\"", "after every key"}) {
    EXPECT_NE(help.find(difference), std::string::npos) << difference;
  }
}
}  // namespace
