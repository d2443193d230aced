/*
 * Checks roundToDecimals against exact bit patterns. The cases are the two-place results of the
 * mixing formulas, halves rounded away from zero, the nudge that lifts scaled values just below a
 * half, negative and very large place counts, and zero, infinity, NaN and overflow passing
 * through.
 */
#include "logic/round_to_decimals.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Row {
  double value;
  int places;
  double rounded;
};

void expectRounds(const Row& row) {
  const double rounded = roundToDecimals(row.value, row.places);
  // Comparing bits tells -0.0 from 0.0, which EXPECT_EQ on doubles would treat as equal.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(rounded), std::bit_cast<std::uint64_t>(row.rounded))
      << row.value << " to " << row.places << " places gave " << rounded << ", expected "
      << row.rounded;
}

TEST(RoundToDecimals, NudgeIsTheDoubleNearestTenToTheMinusTwelve) {
  const auto bytes = std::bit_cast<std::array<unsigned char, 8>>(ROUNDING_NUDGE);
  const std::array<unsigned char, 8> expected = {0x11, 0xEA, 0x2D, 0x81, 0x99, 0x97, 0x71, 0x3D};
  EXPECT_EQ(bytes, expected);
}

TEST(RoundToDecimals, RoundsTheMixingResultsToTwoPlaces) {
  const Row rows[] = {
      {1000.0 * 75 / 95, 2, 789.47},  {1000.0 * 95 / 75, 2, 1266.67}, {500.0 * 95 / 75, 2, 633.33},
      {-500.0 * 95 / 75, 2, -633.33}, {12345.25, 2, 12345.25},
  };
  for (const Row& row : rows) expectRounds(row);
}

TEST(RoundToDecimals, HalvesRoundUpOnTheMagnitude) {
  const Row rows[] = {
      {0.125, 2, 0.13}, {-0.125, 2, -0.13}, {2.5, 0, 3},        {0.5, 0, 1},
      {-2.5, 0, -3},    {1234.5, -1, 1230}, {1235.0, -1, 1240}, {1250.0, -2, 1300},
  };
  for (const Row& row : rows) expectRounds(row);
}

TEST(RoundToDecimals, NudgeLiftsValuesJustBelowAHalf) {
  const Row rows[] = {
      {1.005, 2, 1.01},  // 100.49999999999999 after scaling
      {-1.005, 2, -1.01},
      {2.675, 2, 2.68},  // the product rounds to 267.5 exactly
      // Singles lie further below the half than the nudge reaches.
      {static_cast<double>(1.005f), 2, 1.0},
      {static_cast<double>(0.005f), 2, 0.0},
      // From 16384 up the nudge is less than half a unit of the scaled value.
      {5000.025, 2, 5000.02},
  };
  for (const Row& row : rows) expectRounds(row);
}

TEST(RoundToDecimals, NegativeValuesKeepTheirSignDownToZero) {
  // -0.001 at two places becomes -0.0 rather than +0.0, so the sign survives.
  expectRounds({-0.001, 2, -0.0});
  expectRounds({-0.4, 0, -0.0});
}

TEST(RoundToDecimals, SpecialValuesPassThrough) {
  const Row rows[] = {
      {0.0, 2, 0.0},
      {-0.0, 2, -0.0},
      {kInfinity, 2, kInfinity},
      {-kInfinity, 2, -kInfinity},
      {kInfinity, -1, kInfinity},
      {3e306, 2, kInfinity},  // the product overflows
      {-3e306, 2, -kInfinity},
  };
  for (const Row& row : rows) expectRounds(row);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN's bit pattern comes through unchanged. For -nan only NaN-ness is checked.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(roundToDecimals(nan, 2)),
            std::bit_cast<std::uint64_t>(nan));
  EXPECT_TRUE(std::isnan(roundToDecimals(-nan, 2)));
}

TEST(RoundToDecimals, PlacesBeyondTheDoubleRangeGiveNoNaN) {
  const Row rows[] = {
      {1.5, 400, 1.5},
      {1.5, -400, 0.0},
      {-1.5e300, -400, -0.0},
      {kInfinity, 400, kInfinity},
      {-kInfinity, -400, -kInfinity},
  };
  for (const Row& row : rows) expectRounds(row);
}
}  // namespace
