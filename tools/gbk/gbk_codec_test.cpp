#include "tools/gbk/gbk_codec.h"
#include "charset/gbk_literal.h"

#include <gtest/gtest.h>

namespace {
TEST(GbkCodec, RoundTripsTheProgramsTexts) {
  const std::string utf8 =
      reinterpret_cast<const char*>(u8"可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水");
  const std::optional<std::string> gbk = utf8ToGbk(utf8);
  ASSERT_TRUE(gbk.has_value());
  // The same sentence as the compiler wrote it into the program.
  EXPECT_EQ(*gbk, gbkText<"可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水">);
  EXPECT_EQ(gbkToUtf8(*gbk), utf8);
}

TEST(GbkCodec, RefusesMalformedOrUnwritableUtf8) {
  const char* const rows[] = {
      "\xC0\xAF",          // overlong "/"
      "\xE0\x80\xAF",      // overlong three-byte form
      "\xED\xA0\x80",      // a surrogate
      "\xF4\x90\x80\x80",  // past U+10FFFF
      "\xE4\xB8",          // cut short
      "\x80",              // a lone continuation byte
      "\xF0\x9F\x98\x80",  // an emoji: well-formed, but GBK has no such character
  };
  for (const char* row : rows) EXPECT_FALSE(utf8ToGbk(row).has_value()) << row;
}

TEST(GbkCodec, BytesThatStartNoCharacterBecomeReplacements) {
  EXPECT_EQ(gbkToUtf8("9\xFF"
                      "5"),
            "9\xEF\xBF\xBD"
            "5");
  EXPECT_EQ(gbkToUtf8("95\xB8"), "95\xEF\xBF\xBD");  // a lead byte with nothing after it
}
}  // namespace
