/*
 * Tests floatToText, which writes a float with at most six significant digits and drops trailing
 * zeros. It switches to exponent form, with a sign and three exponent digits, once the decimal
 * exponent reaches 6 or falls below −4. Rounding works on the float's exact binary value, and
 * exact ties go up. Infinities and NaNs get fixed spellings, and zero of either sign prints as 0.
 * roundToSixDigits exposes the digits and exponent behind the text.
 */
#include "logic/float_to_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace {
struct Row {
  float value;
  TextView text;
};

// The bits are printed too, because two different floats can stream as the same text.
void expectWrites(const Row& row) {
  EXPECT_EQ(floatToText(row.value), row.text) << "value " << row.value << " (bits 0x" << std::hex
                                              << std::bit_cast<std::uint32_t>(row.value) << ")";
}

TEST(FloatToText, WritesMixingResultsInFixedForm) {
  const Row rows[] = {
      {789.469970703125f, "789.47"},
      {1266.6700439453125f, "1266.67"},
      {-1266.6700439453125f, "-1266.67"},
      {133.33001708984375f, "133.33"},
      {100, "100"},
      {95, "95"},
      {0.79f, "0.79"},
      {37.034f, "37.034"},
      {0.0001f, "0.0001"},
      {0.000123456f, "0.000123456"},
      {999999, "999999"},
  };
  for (const Row& row : rows) expectWrites(row);
}

TEST(FloatToText, ExactTiesRoundUp) {
  // 12345.25 and 123456.5 are exact in float, so the digit after the sixth is a true half and
  // rounds up.
  const Row rows[] = {
      {12345.25f, "12345.3"},     {123456.5f, "123457"}, {458085.5f, "458086"},
      {2071925, "2.07193e+006"},  // A scaled double would make this 207192.49999999997.
      {-12345.25f, "-12345.3"},   {0.5f, "0.5"},         {1.5f, "1.5"},
      {16777215, "1.67772e+007"}, {1.0000005f, "1"},  // Not a tie: 1.00000047..., rounds down.
  };
  for (const Row& row : rows) expectWrites(row);
}

TEST(FloatToText, CarriesIntoASeventhDigit) {
  // 999999.5 rounds up to a seventh digit, 1000000, whose exponent 6 forces exponent form;
  // 999999.375 stays below the half.
  const Row rows[] = {
      {999999.375f, "999999"},       {999999.5f, "1e+006"},
      {-999999.5f, "-1e+006"},       {9.999995f, "10"},      // 9.99999523...
      {0.000999999f, "0.000999999"}, {99999.95f, "100000"},  // 99999.953125
  };
  for (const Row& row : rows) expectWrites(row);
}

TEST(FloatToText, ExponentFormHasThreeDigits) {
  const Row rows[] = {
      {1000005, "1.00001e+006"},
      {1578947.375f, "1.57895e+006"},
      {1e6f, "1e+006"},
      {0.00001f, "1e-005"},
      {1.5e-5f, "1.5e-005"},
      {std::numeric_limits<float>::max(), "3.40282e+038"},
      {-std::numeric_limits<float>::max(), "-3.40282e+038"},
      {std::numeric_limits<float>::min(), "1.17549e-038"},
      {16777216, "1.67772e+007"},
  };
  for (const Row& row : rows) expectWrites(row);
}

TEST(FloatToText, SubnormalsBelowTenToTheMinus39RoundToMultiplesOfTenToTheMinus44) {
  // Here the kept digits stop at the 1e-44 place. 5.605e-45 becomes 1e-44 and 4.204e-45 becomes 0.
  // 1.23456e-40 is 12345.6 such units, written 1.2346e-040.
  const float smallest = std::numeric_limits<float>::denorm_min();
  const Row rows[] = {
      {5 * smallest, "1e-044"},  // 7.006e-45
      {4 * smallest, "1e-044"},  // 5.605e-45
      {3 * smallest, "0"},       // 4.204e-45
      {-smallest, "0"},
      {1e-40f, "1e-040"},  // 9.99995e-41
      {1.23456e-40f, "1.2346e-040"},
      {2e-39f, "2e-039"},  // Above 1e-39 six digits are kept again.
      {1.00001e-39f, "1.00001e-039"},
  };
  for (const Row& row : rows) expectWrites(row);
}

TEST(FloatToText, SpecialValues) {
  const Row rows[] = {
      {0.0f, "0"},
      {-0.0f, "0"},
      {std::numeric_limits<float>::infinity(), "1.#INF"},
      {-std::numeric_limits<float>::infinity(), "-1.#INF"},
      {std::numeric_limits<float>::quiet_NaN(), "1.#QNAN"},
      {-std::numeric_limits<float>::quiet_NaN(), "1.#QNAN"},
      {std::numeric_limits<float>::signaling_NaN(), "1.#QNAN"},
  };
  for (const Row& row : rows) expectWrites(row);
}

TEST(RoundToSixDigits, GivesDigitsAndExponent) {
  struct DigitsRow {
    float value;
    std::uint32_t digits;
    int exponent;
  };
  // The value is digits × 10^exponent with the sign dropped: 95 is 950000 × 10^-4, and 999999.5
  // carries to 100000 × 10^1.
  const DigitsRow rows[] = {
      {95, 950000, -4},       {-95, 950000, -4}, {2071925, 207193, 1},
      {999999.5f, 100000, 1}, {0, 0, 0},         {7e-45f, 100000, -49},
  };
  for (const DigitsRow& row : rows) {
    const SixDigits six = roundToSixDigits(row.value);
    EXPECT_EQ(six.digits, row.digits) << row.value;
    EXPECT_EQ(six.exponent, row.exponent) << row.value;
  }
}
}  // namespace
