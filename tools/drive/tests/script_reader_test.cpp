#include "tools/drive/script_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

// Every line of a script, with "<too long>" for a line the reader passes over and the length of
// a long one, so that a failure prints short.
std::vector<std::string> linesOf(ScriptReader& reader) {
  std::vector<std::string> lines;
  std::string line;
  for (ScriptReader::Result result; (result = reader.next(line)) != ScriptReader::Result::end;) {
    EXPECT_NE(result, ScriptReader::Result::failed);
    if (result == ScriptReader::Result::tooLong) {
      lines.push_back("<too long>");
    } else {
      lines.push_back(line.size() > 40 ? "<" + std::to_string(line.size()) + " bytes>" : line);
    }
  }
  return lines;
}

TEST(ScriptReader, EndsLinesAtLineFeedCarriageReturnOrBoth) {
  using Lines = std::vector<std::string>;
  struct Row {
    std::string script;
    Lines lines;
  } const rows[] = {
      {"", {}},
      {"dump\n", {"dump"}},
      {"dump", {"dump"}},
      {"\n\n", {"", ""}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\rc", {"a", "b", "c"}},
      {"a\rb\r", {"a", "b"}},
      {"a\r\rb\r\n\nc", {"a", "", "b", "", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      // A byte order mark is skipped before the first line only.
      {"\xEF\xBB\xBF" "dump\n\xEF\xBB\xBF" "dump\n", {"dump", "\xEF\xBB\xBF" "dump"}},
      {"\xEF\xBB\xBF", {""}},
      {std::string("type 1\0" "2\n", 9), {std::string("type 1\0" "2", 8)}},
  };
  for (const Row& row : rows) {
    std::istringstream script(row.script);
    ScriptReader reader(script);
    EXPECT_EQ(linesOf(reader), row.lines) << testing::PrintToString(row.script);
  }
}

TEST(ScriptReader, PassesOverALineTooLongAndGoesOn) {
  const std::string longest = "paste " + std::string(kLongestScriptLine - 6, '1');
  const std::string taken = "<" + std::to_string(kLongestScriptLine) + " bytes>";
  for (const char* end : {"\n", "\r\n", "\r"}) {
    std::istringstream script(longest + end + longest + "1" + end + "dump" + end);
    ScriptReader reader(script);
    EXPECT_EQ(linesOf(reader), (std::vector<std::string>{taken, "<too long>", "dump"}))
        << testing::PrintToString(end);
  }
}

// A stream whose reading fails after its first line, as a closed or unreadable input does.
class FailingAfterOneLine : public std::streambuf {
 protected:
  int_type underflow() override {
    if (given_) throw std::ios_base::failure("read error");
    given_ = true;
    setg(line_, line_, line_ + 5);
    return traits_type::to_int_type(line_[0]);
  }

 private:
  char line_[6] = "dump\n";
  bool given_ = false;
};

TEST(ScriptReader, TellsAFailedReadFromTheEndOfTheScriptOnce) {
  FailingAfterOneLine failing;
  std::istream script(&failing);
  ScriptReader reader(script);
  std::string line;
  EXPECT_EQ(reader.next(line), ScriptReader::Result::line);
  EXPECT_EQ(line, "dump");
  EXPECT_EQ(reader.next(line), ScriptReader::Result::failed);
  EXPECT_EQ(reader.next(line), ScriptReader::Result::end);
}

}  // namespace
