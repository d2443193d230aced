#include "logic/fold_full_width.h"

#include <gtest/gtest.h>

#include <string_view>

#include "charset/gbk_literal.h"

using namespace std::literals;

namespace {
TEST(FoldFullWidth, SourceLiteralsAreGbkBytes) {
  // Every other table in these tests relies on gbkText being GBK bytes.
  EXPECT_EQ(TextView(gbkText<"９５">), "\xA3\xB9\xA3\xB5"sv);
  EXPECT_EQ(TextView(gbkText<"　">), "\xA1\xA1"sv);
}

TEST(FoldFullWidth, FoldsTheListedPairs) {
  struct Row {
    TextView text;
    TextView folded;
  };
  const Row rows[] = {
      {gbkText<"９５">, "95"},    {gbkText<"　９５．５">, " 95.5"},
      {gbkText<"－５">, "-5"},    {gbkText<"＋５">, "+5"},
      {gbkText<"１ｅ２">, "1e2"}, {gbkText<"１Ｅ２１ｄ２１Ｄ２">, "1E21d21D2"},
      {gbkText<"！">, "!"},       {gbkText<"～">, "~"},
      {"\xA1\xAB", "~"},          {gbkText<"☆★">, "**"},
      {gbkText<"ａｂｃ">, "abc"},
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
      {gbkText<"九五">, gbkText<"九五">},
      {gbkText<"95元">, gbkText<"95元">},
      {gbkText<"°">, gbkText<"°">},  // A1 E3 is not in the table.
      {"\xA3\xA0", "\xA3\xA0"},      // Below the full-width range.
      {"\xA3\xFF", "\xA3\xFF"},      // Above it.
      {"\x81"
       "5",
       "\x81"
       "5"},  // A lead byte takes the next byte, even an ASCII one.
      {"\xB0\xA3\xB5"
       "1",
       "\xB0\xA3\xB5"
       "1"},  // Pairs count from the start: no "5" here.
      // 0x80 and 0xFF lead pairs too, unlike in GBK, where they stand alone: no "5" here either.
      {"\x80\xA3\xB5"
       "1",
       "\x80\xA3\xB5"
       "1"},
      {"\xFF\xA3\xB5"
       "1",
       "\xFF\xA3\xB5"
       "1"},
  };
  for (const Row& row : rows) EXPECT_EQ(foldFullWidth(row.text), row.folded) << row.text;
}

TEST(FoldFullWidth, TextEndsAtLoneLeadByteOrZeroByte) {
  EXPECT_EQ(foldFullWidth("95\xA3"sv), "95");
  EXPECT_EQ(foldFullWidth("95\x80"sv), "95");
  EXPECT_EQ(foldFullWidth("95\xA3\0"sv), "95");
  EXPECT_EQ(foldFullWidth("9\0"
                          "5"sv),
            "9");
  EXPECT_EQ(foldFullWidth(TextView(gbkText<"９\0５">, 5)), "9");
}
}  // namespace
