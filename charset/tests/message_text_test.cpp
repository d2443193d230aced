#include "charset/message_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

std::string utf8(std::u8string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

TEST(MessageText, EscapesWhatATerminalWouldActOnAndKeepsTheRest) {
  struct Row {
    std::string text;
    std::string quoted;
  } const rows[] = {
      {"fly", "'fly'"},
      {"", "''"},
      {utf8(u8"单选框3"), utf8(u8"'单选框3'")},
      // A title-setting escape sequence, BEL, tab, CR, NUL and DEL.
      {"\x1B]0;x\a", "'\\x1B]0;x\\x07'"},
      {std::string("a\tb\rc\0d\x7F", 8), "'a\\x09b\\x0Dc\\x00d\\x7F'"},
      // C1 controls (CSI as U+009B) are escaped byte by byte; U+00A0 is text.
      {"\xC2\x9B" "2J\xC2\xA0", "'\\xC2\\x9B2J\xC2\xA0'"},
      // Bytes that are no UTF-8: a lone trail byte, a cut sequence, an overlong form.
      {"\x80x\xE9\x85", "'\\x80x\\xE9\\x85'"},
      {"\xC0\xAF", "'\\xC0\\xAF'"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(charset::quotedForMessage(row.text), row.quoted) << row.quoted;
  }
}

TEST(MessageText, QuotesAtMostTheLongestPieceInWholeCharacters) {
  const std::string longest(charset::kLongestQuote, 'a');
  EXPECT_EQ(charset::printableForMessage(longest), longest);
  EXPECT_EQ(charset::printableForMessage(longest + "b"), longest + "...");
  EXPECT_EQ(charset::printableForMessage(std::string(10'000'000, 'x')),
            std::string(charset::kLongestQuote, 'x') + "...");
  // Characters, not bytes, count; none is cut in half, an escaped one counts once.
  EXPECT_EQ(charset::printableForMessage(utf8(u8"酒精酒精"), 3), utf8(u8"酒精酒..."));
  EXPECT_EQ(charset::printableForMessage("\x01\x02\x03", 2), "\\x01\\x02...");
}

}  // namespace
