#include "logic/ethanol_water_density.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Published densities in kg/m³, each checked to half a unit of its last printed digit.
struct ByStrengthRow {
  double strength;  // percent by volume at 20 °C
  double density;
  double tolerance;
};

const ByStrengthRow kAt20Celsius[] = {
    {0.0, 998.20123, 0.000005}, {40.0, 948.05, 0.005}, {70.0, 885.56, 0.005},
    {80.0, 859.27, 0.005},      {90.0, 829.18, 0.005}, {95.0, 811.38, 0.005},
    {100.0, 789.24, 0.005},
};

TEST(EthanolWaterDensity, MatchesThePublishedDensitiesByStrength) {
  for (const ByStrengthRow& row : kAt20Celsius) {
    const double massFraction = massFractionFromStrength(row.strength);
    EXPECT_NEAR(ethanolWaterDensity(massFraction, kStrengthCelsius), row.density, row.tolerance)
        << row.strength << " % vol";
  }
}

struct ByMassRow {
  double massFraction;
  double celsius;
  double density;
  double tolerance;
};

const ByMassRow kAwayFrom20Celsius[] = {
    // Away from 20 °C and from water, where only the mixed p·(t − 20) terms can be wrong.
    {0.31, 13.0, 956.42, 0.005},
    {0.88, -10.0, 848.57, 0.005},
    // The older NBS table lies up to 5.4e-5 g/cm³ from the formula (at 30 °C).
    {0.75, 10.0, 864.08, 0.06},
    {0.75, 20.0, 855.64, 0.06},
    {0.75, 30.0, 846.98, 0.06},
    {0.75, 40.0, 838.09, 0.06},
};

TEST(EthanolWaterDensity, MatchesThePublishedDensitiesByMassAndTemperature) {
  for (const ByMassRow& row : kAwayFrom20Celsius) {
    EXPECT_NEAR(ethanolWaterDensity(row.massFraction, row.celsius), row.density, row.tolerance)
        << row.massFraction << " by mass at " << row.celsius << " degrees C";
  }
}

TEST(EthanolWaterDensity, GivesNaNOutsideTheFormulasRange) {
  const struct {
    double massFraction;
    double celsius;
  } outside[] = {{0.5, -20.5}, {0.5, 40.5}, {-0.01, 20.0}, {1.01, 20.0}, {NAN, 20.0}, {0.5, NAN}};
  for (const auto& row : outside) {
    EXPECT_TRUE(std::isnan(ethanolWaterDensity(row.massFraction, row.celsius)))
        << row.massFraction << " by mass at " << row.celsius << " degrees C";
  }
  for (const double strength : {-1.0, 100.5, static_cast<double>(NAN)}) {
    EXPECT_TRUE(std::isnan(massFractionFromStrength(strength))) << strength;
  }
  for (const double massFraction : {-0.01, 1.01}) {
    EXPECT_TRUE(std::isnan(strengthFromMassFraction(massFraction))) << massFraction;
  }
}
}  // namespace
