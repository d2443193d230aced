#include "logic/text_to_float.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "charset/gbk_literal.h"
#include "logic/float_to_text.h"

using namespace std::literals;

namespace {
constexpr float kInfinity = std::numeric_limits<float>::infinity();

struct Row {
  TextView text;
  float value;
  TextView textBack;
};

// Compares bit patterns, so that -0 and +0 differ.
void expectReads(const Row& row) {
  const float value = textToFloat(row.text);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(value), std::bit_cast<std::uint32_t>(row.value))
      << '"' << row.text << "\" read as " << value << ", expected " << row.value;
  EXPECT_EQ(floatToText(value), row.textBack) << row.text;
}

TEST(TextToFloat, ReadsPlainAndFullWidthNumbers) {
  const Row rows[] = {
      {"95", 95, "95"},
      {gbkText<"９５">, 95, "95"},
      {gbkText<"　９５．５">, 95.5f, "95.5"},
      {gbkText<"－５">, -5, "-5"},
      {gbkText<"＋５">, 5, "5"},
      {gbkText<"１ｅ２">, 100, "100"},
      {gbkText<"1ｅ２">, 100, "100"},
      {"1.5", 1.5f, "1.5"},
      {".5", 0.5f, "0.5"},
      {"5.", 5, "5"},
      {"100.", 100, "100"},
      {"0.1", 0.1f, "0.1"},
      {"00095.000", 95, "95"},
      {"123.456", 123.456f, "123.456"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, SkipsLeadingWhiteSpaceOnly) {
  const Row rows[] = {
      {" 95", 95, "95"}, {"\t95", 95, "95"}, {"\n\v\f\r 95", 95, "95"}, {gbkText<"　95">, 95, "95"},
      {"- 5", 0, "0"},   {"+-5", 0, "0"},    {"--5", 0, "0"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, StopsAtTheFirstByteThatDoesNotContinueTheNumber) {
  const Row rows[] = {
      {"95abc", 95, "95"},    {"95 ml", 95, "95"},    {gbkText<"95元">, 95, "95"},
      {"9 5", 9, "9"},        {"9-5", 9, "9"},        {"1,000", 1, "1"},
      {"1.2.3", 1.2f, "1.2"}, {"0x10", 0, "0"},       {"1e", 1, "1"},
      {"1e+", 1, "1"},        {"1e-", 1, "1"},        {"1ex", 1, "1"},
      {"1e2.5", 100, "100"},  {"1e+2+3", 100, "100"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, ReadsAllFourExponentLetters) {
  const Row rows[] = {
      {"1e2", 100, "100"},       {"1E2", 100, "100"},     {"1d2", 100, "100"},
      {"1D2", 100, "100"},       {"1e-2", 0.01f, "0.01"}, {"1e+3", 1000, "1000"},
      {"1.5d-1", 0.15f, "0.15"}, {".5e1", 5, "5"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, TextWithoutNumberGivesPositiveZero) {
  const Row rows[] = {
      {TextView(), 0, "0"},
      {"", 0, "0"},
      {".", 0, "0"},
      {"-", 0, "0"},
      {"-.", 0, "0"},
      {"abc", 0, "0"},
      {gbkText<"九五">, 0, "0"},
      {"inf", 0, "0"},
      {"nan", 0, "0"},
      {"-inf", 0, "0"},
      {"e5", 0, "0"},
      {"  ", 0, "0"},
      {"\xA3", 0, "0"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, ZeroKeepsItsSign) {
  const Row rows[] = {
      {"-0", -0.0f, "0"}, {"-0.000", -0.0f, "0"}, {"-0e99999", -0.0f, "0"},
      {"0", 0.0f, "0"},   {"-1e-46", -0.0f, "0"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, RangeEndsInInfinityAndSubnormals) {
  const float smallestSubnormal = std::numeric_limits<float>::denorm_min();
  const Row rows[] = {
      {"16777217", 16777216, "1.67772e+007"},
      {"3.4028235e38", std::numeric_limits<float>::max(), "3.40282e+038"},
      // The midpoint between the largest single and 2^128 is the first magnitude that overflows.
      {"3.4028235677973362e38", std::numeric_limits<float>::max(), "3.40282e+038"},
      {"3.4028235677973366e38", kInfinity, "1.#INF"},
      {"3.40282357e38", kInfinity, "1.#INF"},
      {"1e39", kInfinity, "1.#INF"},
      {"1e99999999", kInfinity, "1.#INF"},
      {"-1e39", -kInfinity, "-1.#INF"},
      {"1e-40", 1e-40f, "1e-040"},
      {"1e-45", smallestSubnormal, "0"},
      {"-1e-45", -smallestSubnormal, "0"},
      {"1e-46", 0, "0"},
      {"1e-99999999", 0, "0"},
  };
  for (const Row& row : rows) expectReads(row);
}

TEST(TextToFloat, RoundsToDoubleBeforeSingle) {
  // The nearest double is 16777217 exactly, a tie between the singles 16777216 and 16777218
  // that goes to the even one; read straight to single, the text would give 16777218. A text
  // far enough above the tie to reach the next double does give 16777218.
  EXPECT_EQ(textToFloat("16777217.0000000001"), 16777216.0f);
  EXPECT_EQ(textToFloat("16777217.000000002"), 16777218.0f);
}

TEST(TextToFloat, ExponentBeyondTheLimitCountsAs5201) {
  const Text tenToMinus5200 = "0." + Text(5199, '0') + "1";
  EXPECT_EQ(textToFloat(tenToMinus5200 + "e5200"), 1.0f);
  EXPECT_EQ(textToFloat(tenToMinus5200 + "e5201"), 10.0f);
  EXPECT_EQ(textToFloat(tenToMinus5200 + "e99999999999999999999"), 10.0f);
  EXPECT_EQ(textToFloat(tenToMinus5200 + "e5202"), 10.0f);
  EXPECT_EQ(textToFloat("1" + Text(5200, '0') + "e-5202"), 0.1f);
}

TEST(TextToFloat, LongTextsAreReadExactly) {
  // 1 + 2^-24 + 2^-53 is the midpoint between two doubles; the tie goes to 1 + 2^-24, itself a
  // tie between the singles 1 and 1 + 2^-23, so the text gives 1. Any digit beyond lifts the
  // double to 1 + 2^-24 + 2^-52, above that tie, and the single to 1 + 2^-23.
  const Text midpoint = "1.00000005960464488641292746251565404236316680908203125";
  const float above = 1.0f + 0x1p-23f;
  EXPECT_EQ(textToFloat(midpoint), 1.0f);
  EXPECT_EQ(textToFloat(midpoint + Text(1000, '0') + "1"), above);
  EXPECT_EQ(textToFloat(midpoint + Text(1000, '0')), 1.0f);
  EXPECT_EQ(textToFloat(Text(10000, '9')), kInfinity);
  EXPECT_EQ(textToFloat("0." + Text(10000, '0') + "1"), 0.0f);
  EXPECT_EQ(textToFloat(Text(2000, '0') + "95" + Text(3000, '0') + "e-3000"), 95.0f);
  EXPECT_EQ(textToFloat("0." + Text(3000, '0') + "95e3002"), 95.0f);
}

TEST(TextToFloat, AgreesWithStrtodOnPlainDecimalTexts) {
  // On digits, a point and "e" the grammar is strtod's, and strtod rounds correctly to double,
  // so narrowing its result is an exact oracle: short texts take the fast path, long ones the
  // exact one.
  for (std::uint64_t bits = 0; bits < (std::uint64_t{1} << 32); bits += 65521) {
    const float single = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    if (!std::isfinite(single)) continue;
    for (const char* format : {"%.6g", "%.9g", "%.17g", "%.60e"}) {
      char text[128];
      std::snprintf(text, sizeof text, format, static_cast<double>(single) * 1.0000001);
      const auto expected = static_cast<float>(std::strtod(text, nullptr));
      EXPECT_EQ(std::bit_cast<std::uint32_t>(textToFloat(text)),
                std::bit_cast<std::uint32_t>(expected))
          << text;
    }
  }
}

TEST(TextToFloat, TextEndsAtItsFirstZeroByte) {
  EXPECT_EQ(textToFloat("9\0"
                        "5"sv),
            9.0f);
  EXPECT_EQ(textToFloat("1e\0"
                        "2"sv),
            1.0f);
  EXPECT_EQ(textToFloat(TextView(gbkText<"９\0５">, 5)), 9.0f);
  EXPECT_EQ(textToFloat("\0"
                        "95"sv),
            0.0f);
}

TEST(TextToFloat, NeverGivesNaN) {
  for (const TextView text :
       {"nan"sv, "NaN"sv, "-nan"sv, "1.#QNAN"sv, "0e99999"sv, "1e99999"sv, "-1e99999"sv}) {
    EXPECT_FALSE(std::isnan(textToFloat(text))) << text;
  }
}
}  // namespace
