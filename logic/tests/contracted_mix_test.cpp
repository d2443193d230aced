/*
 * Checks the contracted-mix calculations against published dilution figures and against each
 * other. Each function gives an empty result for input it refuses. Otherwise it gives a mix whose
 * strong, water and final volumes and water mass are compared. Diluting a volume and then asking
 * for the final volume it gave must lead back to the same strong volume and water.
 */
#include "logic/contracted_mix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Published dilutions, each value checked to half a unit of its last printed digit.
struct PublishedRow {
  double strongMl;
  double strength;
  // A member pointer picks which quantity of the mix a row checks, so one loop serves every field.
  double ContractedMix::*quantity;
  const char* name;
  double value;
  double tolerance;
};

const PublishedRow kPublished[] = {
    {500.0, 95.0, &ContractedMix::waterMl, "water ml", 147.34, 0.005},
    {500.0, 95.0, &ContractedMix::waterGrams, "water g", 147.08, 0.005},
    {500.0, 95.0, &ContractedMix::finalMl, "75 % ml", 633.33, 0.005},
    // A dilution table: water per 100 volumes of 95 %.
    {100.0, 95.0, &ContractedMix::waterMl, "water ml", 29.5, 0.05},
};

TEST(ContractedMix, DilutingMatchesThePublishedAmounts) {
  for (const PublishedRow& row : kPublished) {
    const auto mix = contractedMixFromStrong(row.strongMl, row.strength);
    ASSERT_TRUE(mix) << row.strongMl << " ml of " << row.strength << " %";
    EXPECT_NEAR((*mix).*row.quantity, row.value, row.tolerance)
        << row.name << " for " << row.strongMl << " ml of " << row.strength << " %";
  }
}

// Making a volume of 75 % and diluting what that takes describe the same mix.
TEST(ContractedMix, BothMethodsAgreeOnTheSameMix) {
  for (const double strength : {75.0, 80.0, 95.0, 100.0}) {
    const auto diluted = contractedMixFromStrong(500.0, strength);
    ASSERT_TRUE(diluted) << strength;
    // The dilution's finalMl becomes the target, so strongMl should come back to 500 for every
    // strength.
    const auto made = contractedMixForTarget(diluted->finalMl, strength);
    ASSERT_TRUE(made) << strength;
    EXPECT_NEAR(made->strongMl, 500.0, 1e-9) << strength;
    EXPECT_NEAR(made->waterMl, diluted->waterMl, 1e-9) << strength;
    EXPECT_NEAR(made->waterGrams, diluted->waterGrams, 1e-9) << strength;
  }
}

TEST(ContractedMix, AlcoholOf75NeedsNoWater) {
  // At 75 the strong alcohol already is the target, so the water is exactly zero and the volume
  // stays unchanged.
  for (const auto mix :
       {contractedMixForTarget(1000.0, 75.0), contractedMixFromStrong(1000.0, 75.0)}) {
    ASSERT_TRUE(mix);
    EXPECT_EQ(mix->waterMl, 0.0);
    EXPECT_EQ(mix->finalMl, 1000.0);
  }
}

TEST(ContractedMix, NothingToMixWithoutAVolumeOrWithAStrengthOutside75To100) {
  const struct {
    double volumeMl;
    double strength;
  } rows[] = {{0.0, 95.0}, {-0.0, 95.0},  {-500.0, 95.0}, {kInfinity, 95.0}, {-kInfinity, 95.0},
              {NAN, 95.0}, {1e308, 95.0}, {500.0, 74.9},  {500.0, 100.1},    {500.0, NAN}};
  // Both functions must refuse every row: zero of either sign, negative, infinite and NaN volumes,
  // a finite 1e308, and strengths just outside 75 to 100 or NaN.
  for (const auto& row : rows) {
    EXPECT_FALSE(contractedMixForTarget(row.volumeMl, row.strength))
        << row.volumeMl << " ml at " << row.strength;
    EXPECT_FALSE(contractedMixFromStrong(row.volumeMl, row.strength))
        << row.volumeMl << " ml at " << row.strength;
  }
}
}  // namespace
