#include "logic/fold_full_width.h"

#include <gtest/gtest.h>

#include <string_view>

using namespace std::literals;

namespace {
TEST(FoldFullWidth, SourceLiteralsAreGbkBytes) {
  // Every other table in these tests relies on the compiler turning literals into GBK.
  EXPECT_EQ("９５"sv, "\xA3\xB9\xA3\xB5"sv);
  EXPECT_EQ("　"sv, "\xA1\xA1"sv);
}

TEST(FoldFullWidth, FoldsTheListedPairs) {
  struct Row {
    TextView text;
    TextView folded;
  };
  const Row rows[] = {
      {"９５", "95"},    {"　９５．５", " 95.5"},
      {"－５", "-5"},    {"＋５", "+5"},
      {"１ｅ２", "1e2"}, {"１Ｅ２１ｄ２１Ｄ２", "1E21d21D2"},
      {"！", "!"},       {"～", "~"},
      {"\xA1\xAB", "~"}, {"☆★", "**"},
      {"ａｂｃ", "abc"},
  };
  for (const Row& row : rows) EXPECT_EQ(foldFullWidth(row.text), row.folded) << row.text;
}

TEST(FoldFullWidth, EveryFullWidthAsciiCharacterBecomesItsByte) {
  for (int trail = 0xA1; trail <= 0xFE; ++trail) {
    const char pair[] = {'\xA3', static_cast<char>(trail)};
    EXPECT_EQ(foldFullWidth(TextView(pair, 2)), Text(1, static_cast<char>(trail - 0x80))) << trail;
  }
}

TEST(FoldFullWidth, CopiesEverythingElse) {
  struct Row {
    TextView text;
    TextView folded;
  };
  const Row rows[] = {
      {"", ""},
      {"95 ml", "95 ml"},
      {"九五", "九五"},
      {"95元", "95元"},
      {"°", "°"},                // A1 E3 is not in the table.
      {"\xA3\xA0", "\xA3\xA0"},  // Below the full-width range.
      {"\xA3\xFF", "\xA3\xFF"},  // Above it.
      {"\x81"
       "5",
       "\x81"
       "5"},  // A lead byte takes the next byte, even an ASCII one.
      {"\xB0\xA3\xB5"
       "1",
       "\xB0\xA3\xB5"
       "1"},  // Pairs count from the start: no "5" here.
  };
  for (const Row& row : rows) EXPECT_EQ(foldFullWidth(row.text), row.folded) << row.text;
}

TEST(FoldFullWidth, TextEndsAtLoneLeadByteOrZeroByte) {
  EXPECT_EQ(foldFullWidth("95\xA3"sv), "95");
  EXPECT_EQ(foldFullWidth("95\xA3\0"sv), "95");
  EXPECT_EQ(foldFullWidth("9\0"
                          "5"sv),
            "9");
  EXPECT_EQ(foldFullWidth("９\0５"sv), "9");
}
}  // namespace
