#include "logic/ethanol_water_density.h"

#include <array>
#include <limits>
#include <span>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ρ(p, t) = Σ A[k]·p^k + Σ B[k]·τ^(k+1) + Σ_i Σ_k C[i][k]·p^(k+1)·τ^(i+1), τ = t − 20 °C.
constexpr std::array<double, 12> kA = {
    9.982012300e2, -1.929769495e2, 3.891238958e2, -1.668103923e3, 1.352215441e4, -8.829278388e4,
    3.062874042e5, -6.138381234e5, 7.470172998e5, -5.478461354e5, 2.234460334e5, -3.903285426e4,
};
constexpr std::array<double, 6> kB = {
    -2.0618513e-1, -5.2682542e-3, 3.6130013e-5, -3.8957702e-7, 7.1693540e-9, -9.9739231e-11,
};
constexpr std::array<double, 11> kC1 = {
    1.693443461530087e-1, -1.046914743455169e1, 7.196353469546523e1, -7.047478054272792e2,
    3.924090430035045e3,  -1.210164659068747e4, 2.248646550400788e4, -2.605562982188164e4,
    1.852373922069467e4,  -7.420201433430137e3, 1.285617841998974e3,
};
constexpr std::array<double, 10> kC2 = {
    -1.193013005057010e-2, 2.517399633803461e-1, -2.170575700536993,   1.353034988843029e1,
    -5.029988758547014e1,  1.096355666577570e2,  -1.422753946421155e2, 1.080435942856230e2,
    -4.414153236817392e1,  7.442971530188783,
};
constexpr std::array<double, 9> kC3 = {
    -6.802995733503803e-4, 1.876837790289664e-2, -2.002561813734156e-1,
    1.022992966719220,     -2.895696483903638,   4.810060584300675,
    -4.672147440794683,    2.458043105903461,    -5.411227621436812e-1,
};
constexpr std::array<double, 4> kC4 = {4.075376675622027e-6, -8.763058573471110e-6,
                                       6.515031360099368e-6, -1.515784836987210e-6};
constexpr std::array<double, 2> kC5 = {-2.788074354782409e-8, 1.345612883493354e-8};

// Σ coefficients[k]·x^k, by Horner's rule.
constexpr double polynomial(std::span<const double> coefficients, double x) {
  double sum = 0.0;
  for (auto k = coefficients.size(); k-- > 0;) sum = sum * x + coefficients[k];
  return sum;
}

constexpr double densityAtStrengthTemperature(double massFraction) {
  return polynomial(kA, massFraction);
}

// The density of pure ethanol at 20 °C as the formula gives it (789.2391 kg/m³; the tables
// print 789.24), so that a mass fraction of 1 is exactly 100 % by volume.
constexpr double kEthanolDensity = densityAtStrengthTemperature(1.0);

bool isMassFraction(double value) {
  return value >= 0.0 && value <= 1.0;
}
}  // namespace

double ethanolWaterDensity(double massFraction, double celsius) {
  if (!isMassFraction(massFraction) || !(celsius >= kLowestDensityCelsius) ||
      !(celsius <= kHighestDensityCelsius)) {
    return kNaN;
  }
  const double p = massFraction;
  const double tau = celsius - kStrengthCelsius;
  // The C rows start at p¹, hence the extra factor p.
  const std::array<double, 5> mixed = {polynomial(kC1, p) * p, polynomial(kC2, p) * p,
                                       polynomial(kC3, p) * p, polynomial(kC4, p) * p,
                                       polynomial(kC5, p) * p};
  // Likewise the B and C terms start at τ¹.
  return densityAtStrengthTemperature(p) + (polynomial(kB, tau) + polynomial(mixed, tau)) * tau;
}

double strengthFromMassFraction(double massFraction) {
  if (!isMassFraction(massFraction)) return kNaN;
  return 100.0 * massFraction * densityAtStrengthTemperature(massFraction) / kEthanolDensity;
}

double massFractionFromStrength(double strength) {
  if (!(strength >= 0.0 && strength <= 100.0)) return kNaN;
  // The strength rises with the mass fraction over the whole range, so bisection finds the one
  // fraction that gives it; the interval shrinks until it can shrink no further.
  double low = 0.0;
  double high = 1.0;
  for (;;) {
    const double middle = low + (high - low) / 2.0;
    if (middle <= low || middle >= high) break;
    (strengthFromMassFraction(middle) < strength ? low : high) = middle;
  }
  return strength - strengthFromMassFraction(low) <= strengthFromMassFraction(high) - strength
             ? low
             : high;
}
