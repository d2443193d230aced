/*
 * Runs each conversion case under both the refusing policy and the question-mark policy. It then
 * checks readGbkCharacter against the table for every byte pair from 0x80, checks the split into
 * characters with their offsets, and round-trips one of the program's sentences against the
 * literal the compiler wrote.
 */
#include "charset/gbk_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "charset/gbk_literal.h"

namespace {

std::string utf8(std::u8string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

enum class Direction { gbkToUtf8, utf8ToGbk };

struct ConversionCase {
  const char* what;
  Direction direction;
  std::string input;
  std::optional<std::string> refused;  // nothing: the conversion refuses the text
  std::string replacedWithQuestionMark;
  // Checked only for UTF-8 input: whether isWellFormedUtf8 must reject the text, which is apart
  // from whether GBK can write it.
  bool badUtf8 = false;
};

// GoogleTest prints a failing row's parameter with this, so the failure names its case.
std::ostream& operator<<(std::ostream& out, const ConversionCase& row) {
  return out << (row.direction == Direction::gbkToUtf8 ? "GBK to UTF-8: " : "UTF-8 to GBK: ")
             << row.what;
}

class GbkConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(GbkConversion, UnderEitherPolicy) {
  const ConversionCase& row = GetParam();
  if (row.direction == Direction::gbkToUtf8) {
    EXPECT_EQ(charset::gbkToUtf8(row.input, charset::kRefuseBadText), row.refused);
    EXPECT_EQ(charset::gbkToUtf8(row.input, charset::kReplaceWithQuestionMark),
              row.replacedWithQuestionMark);
  } else {
    EXPECT_EQ(charset::utf8ToGbk(row.input, charset::kRefuseBadText), row.refused);
    EXPECT_EQ(charset::utf8ToGbk(row.input, charset::kReplaceWithQuestionMark),
              row.replacedWithQuestionMark);
    // Refusal alone does not mean bad UTF-8: the emoji, no-break space and tag character rows are
    // well-formed yet refused.
    EXPECT_EQ(charset::isWellFormedUtf8(row.input), !row.badUtf8);
  }
}

// Each bad piece becomes one "?". For 0xE0 0x80 0xAF there are three, because after 0xE0 the
// second byte must be at least 0xA0, so 0xE0 is bad alone and each continuation byte is read
// afresh. For 0xE4 0xB8 before "a" there is one, because a well-formed start is a single piece. In
// GBK, 0x7F is no trail, so it comes out as itself.
const ConversionCase kConversionCases[] = {
    {"ASCII", Direction::gbkToUtf8, "Abc 95\r\n~", "Abc 95\r\n~", "Abc 95\r\n~"},
    {"ASCII", Direction::utf8ToGbk, "Abc 95\r\n~", "Abc 95\r\n~", "Abc 95\r\n~"},
    {"a zero byte is a character", Direction::gbkToUtf8,
     std::string("9\0"
                 "5",
                 3),
     std::string("9\0"
                 "5",
                 3),
     std::string("9\0"
                 "5",
                 3)},
    {"two-byte characters", Direction::gbkToUtf8, gbkText<"配置75°酒精：出错啦！">,
     utf8(u8"配置75°酒精：出错啦！"), utf8(u8"配置75°酒精：出错啦！")},
    {"two-byte characters", Direction::utf8ToGbk, utf8(u8"配置75°酒精：出错啦！"),
     gbkText<"配置75°酒精：出错啦！">, gbkText<"配置75°酒精：出错啦！">},
    {"GBK beyond GB2312", Direction::gbkToUtf8, gbkText<"丂亐龥﨩">, utf8(u8"丂亐龥﨩"),
     utf8(u8"丂亐龥﨩")},
    {"a trail byte with the value of a backslash", Direction::gbkToUtf8, "\x81\x5C\\",
     utf8(u8"乗\\"), utf8(u8"乗\\")},
    {"a trail byte with the value of a backslash", Direction::utf8ToGbk, utf8(u8"乗\\"),
     "\x81\x5C\\", "\x81\x5C\\"},
    {"0x80 is the euro sign", Direction::gbkToUtf8, "\x80", utf8(u8"€"), utf8(u8"€")},
    {"0x80 is the euro sign", Direction::utf8ToGbk, utf8(u8"€"), "\x80", "\x80"},
    {"a lead byte cut off at the end", Direction::gbkToUtf8, "95\xB8", std::nullopt, "95?"},
    {"0xFF starts nothing", Direction::gbkToUtf8,
     "9\xFF"
     "5",
     std::nullopt, "9?5"},
    {"a lead byte before a byte that is no trail", Direction::gbkToUtf8,
     "\x81"
     "0\x81\x7F",
     std::nullopt, "?0?\x7F"},
    {"a pair with no character", Direction::gbkToUtf8,
     "\xAA\xA1"
     "1",
     std::nullopt, "?1"},
    {"an emoji", Direction::utf8ToGbk, utf8(u8"a😀b"), std::nullopt, "a?b"},
    {"a no-break space", Direction::utf8ToGbk, utf8(u8"1\u00A0"), std::nullopt, "1?"},
    {"a tag character", Direction::utf8ToGbk, utf8(u8"1\U000E0041"), std::nullopt, "1?"},
    {"overlong two-byte form", Direction::utf8ToGbk,
     "\xC0\xAF"
     "a",
     std::nullopt, "??a", true},
    {"overlong three-byte form", Direction::utf8ToGbk, "\xE0\x80\xAF", std::nullopt, "???", true},
    {"a surrogate", Direction::utf8ToGbk, "\xED\xA0\x80", std::nullopt, "???", true},
    {"past U+10FFFF", Direction::utf8ToGbk, "\xF4\x90\x80\x80", std::nullopt, "????", true},
    {"cut short before an ASCII byte", Direction::utf8ToGbk,
     "\xE4\xB8"
     "a",
     std::nullopt, "?a", true},
    {"cut short at the end", Direction::utf8ToGbk, "1\xF0\x9F\x98", std::nullopt, "1?", true},
    {"a lone continuation byte", Direction::utf8ToGbk, "\x80", std::nullopt, "?", true},
    {"0xFF", Direction::utf8ToGbk, "\xFF", std::nullopt, "?", true},
};
// One test is created for each row of kConversionCases.
INSTANTIATE_TEST_SUITE_P(Cases, GbkConversion, testing::ValuesIn(kConversionCases));

// Both the 0xFF in the middle and the lead byte cut off at the end become U+FFFD.
TEST(GbkText, ReplacesWithTheReplacementCharacterForTheTools) {
  EXPECT_EQ(charset::gbkToUtf8("9\xFF"
                               "5\xB8",
                               charset::kReplaceWithReplacementCharacter),
            utf8(u8"9\uFFFD5\uFFFD"));
}

// Every character of the table reads back from its own bytes, and no other pair or single
// byte reads as a character.
TEST(GbkText, ReadsExactlyTheTablesCharacters) {
  // Indexed by GBK form: single bytes sit below 0x100 and pairs at lead << 8 | trail from 0x8100,
  // so the two never collide; unlisted forms stay 0.
  std::u16string fromBytes(0x10000, u'\0');
  for (const std::uint32_t entry : charset::kUnicodeToGbkTable) {
    fromBytes[entry & 0xFFFF] = char16_t(entry >> 16);
  }
  for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
    for (unsigned trail = 0; trail <= 0xFF; ++trail) {
      const char bytes[] = {char(lead), char(trail)};
      const charset::ReadCharacter read = charset::readGbkCharacter(std::string_view(bytes, 2));
      // Where the two bytes are no pair, the first byte is read alone, giving length 1 and that
      // byte's character, or 0 when it has none.
      const bool pair = charset::isGbkLeadByte(lead) && charset::isGbkTrailByte(trail);
      ASSERT_EQ(read.length, pair ? 2u : 1u) << std::hex << lead << ' ' << trail;
      const char16_t expected = fromBytes[pair ? lead << 8 | trail : lead];
      ASSERT_EQ(read.code.value_or(0), char32_t(expected)) << std::hex << lead << ' ' << trail;
    }
  }
}

TEST(GbkText, SplitsIntoCharactersWithTheirPlaces) {
  // One byte for 9 and two for ５, then 0xFF and a lead byte with nothing after it, one bad byte
  // each: offsets 0, 1, 3 and 4.
  const std::string text = std::string(gbkText<"9５">) + "\xFF\x81";
  const std::vector<charset::GbkCharacter> characters = charset::decodeGbk(text);
  ASSERT_EQ(characters.size(), 4u);
  const charset::GbkCharacter expected[] = {
      {U'9', 0, 1}, {U'５', 1, 2}, {0xFFFD, 3, 1}, {0xFFFD, 4, 1}};
  for (std::size_t i = 0; i < characters.size(); ++i) {
    EXPECT_EQ(characters[i].code, expected[i].code) << i;
    EXPECT_EQ(characters[i].offset, expected[i].offset) << i;
    EXPECT_EQ(characters[i].length, expected[i].length) << i;
  }
  // Offset 1 is a boundary, the end of the 9.
  EXPECT_EQ(charset::decodeGbkCharacter(text, 1).code, U'５');
}

TEST(GbkText, RoundTripsTheProgramsTexts) {
  const std::string sentence = utf8(u8"可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水");
  // Refusing must succeed, since every character of the sentence has a GBK form.
  const std::optional<std::string> gbk = charset::utf8ToGbk(sentence, charset::kRefuseBadText);
  ASSERT_TRUE(gbk.has_value());
  // The same sentence as the compiler wrote it into the program.
  EXPECT_EQ(*gbk, gbkText<"可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水">);
  // Coming back equal shows that no byte was replaced.
  EXPECT_EQ(charset::gbkToUtf8(*gbk, charset::kReplaceWithReplacementCharacter), sentence);
}

}  // namespace
