#pragma once

// The international formula for the density of ethanol–water mixtures (OIML R 22, the
// International Alcoholometric Tables; the same coefficients in Council Directive 76/766/EEC).
// Mass fractions run from 0 (water) to 1 (ethanol); strengths are percent by volume at 20 °C,
// the way the calculator's degrees are meant. Outside the formula's range every function gives
// a NaN rather than an extrapolated guess.

// Lowest and highest temperature, in °C, the formula holds for.
inline constexpr double kLowestDensityCelsius = -20.0;
inline constexpr double kHighestDensityCelsius = 40.0;
// The temperature at which strengths by volume are defined.
inline constexpr double kStrengthCelsius = 20.0;

// Density in kg/m³ (that is g/L) of a mixture holding `massFraction` ethanol at `celsius`.
double ethanolWaterDensity(double massFraction, double celsius);

// Percent ethanol by volume at 20 °C of a mixture holding `massFraction` ethanol by mass.
double strengthFromMassFraction(double massFraction);

// The mass fraction of ethanol in a mixture of `strength` percent by volume at 20 °C (0 to 100).
double massFractionFromStrength(double strength);
