#include "reference_float_text.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr std::uint32_t kLimbBase = 1000000000;
constexpr int kLowestExponent = -149;
constexpr int kHighestExponent = 104;

// A non-negative big integer in base 10^9, least significant limb first.
using BigDecimal = std::vector<std::uint32_t>;

void multiplyBy(BigDecimal& number, std::uint32_t factor) {
  std::uint64_t carry = 0;
  for (std::uint32_t& limb : number) {
    const std::uint64_t product = std::uint64_t{limb} * factor + carry;
    limb = static_cast<std::uint32_t>(product % kLimbBase);
    carry = product / kLimbBase;
  }
  for (; carry != 0; carry /= kLimbBase) number.push_back(carry % kLimbBase);
}

// 2^e for e >= 0 and 5^-e for e < 0, so that 2^e = powers[e] * 10^min(e, 0).
const std::vector<BigDecimal>& powersOfTwoAsDecimals() {
  static const std::vector<BigDecimal> powers = [] {
    std::vector<BigDecimal> table(kHighestExponent - kLowestExponent + 1);
    for (int e = kLowestExponent; e <= kHighestExponent; ++e) {
      BigDecimal power{1};
      for (int i = 0; i < (e < 0 ? -e : e); ++i) multiplyBy(power, e < 0 ? 5 : 2);
      table[e - kLowestExponent] = power;
    }
    return table;
  }();
  return powers;
}

std::string toDigits(const BigDecimal& number) {
  std::string digits = std::to_string(number.back());
  for (auto limb = number.rbegin() + 1; limb != number.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits += std::string(9 - part.size(), '0') + part;
  }
  return digits;
}

// Adds one to a string of decimal digits; returns false if it carried out of the first digit.
bool incrementDigits(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (*digit != '9') {
      ++*digit;
      return true;
    }
    *digit = '0';
  }
  return false;
}

// "e+06" becomes "e+006"; longer exponents stay.
std::string widenExponent(std::string text) {
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  const std::size_t digits = text.size() - (e + 2);
  if (digits < 3) text.insert(e + 2, 3 - digits, '0');
  return text;
}
}  // namespace

std::string referenceFloatText(std::uint32_t bits) {
  const bool negative = bits >> 31;
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0xFF) return fraction != 0 ? "1.#QNAN" : negative ? "-1.#INF" : "1.#INF";
  const std::uint32_t significand = biased == 0 ? fraction : fraction | 0x800000;
  if (significand == 0) return "0";
  const int binaryExponent = biased == 0 ? kLowestExponent : biased - 150;

  // 1. The exact value is digits * 10^scale; X is the decimal exponent of its first digit.
  BigDecimal exact = powersOfTwoAsDecimals()[binaryExponent - kLowestExponent];
  multiplyBy(exact, significand);
  const std::string digits = toDigits(exact);
  const int scale = binaryExponent < 0 ? binaryExponent : 0;
  int x = static_cast<int>(digits.size()) - 1 + scale;

  // 2. Six significant digits, or below 10^-39 the digits down to the 10^-44 place.
  const int kept = x <= -40 ? x + 45 : 6;
  if (kept < 0) return "0";
  std::string rounded = digits.substr(0, kept);
  rounded.resize(kept, '0');
  const char next = kept < static_cast<int>(digits.size()) ? digits[kept] : '0';
  if (next >= '5' && !incrementDigits(rounded)) {
    rounded.insert(rounded.begin(), '1');
    ++x;
  }
  if (rounded.find_first_not_of('0') == std::string::npos) return "0";

  // 3. The rounded decimal has at most six digits, so the nearest double printed with "%.6g"
  //    shows exactly those digits, laid out as the C library does.
  const std::string decimal =
      std::string(negative ? "-" : "") + "0." + rounded + "e" + std::to_string(x + 1);
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.6g", std::strtod(decimal.c_str(), nullptr));
  return widenExponent(text.data());
}
