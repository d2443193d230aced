#include "logic/float_to_text.h"

#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <compare>
#include <cstring>

namespace {
// Exact rounding needs integers of up to 128 bits. The compiler has them on 64-bit targets only;
// elsewhere, as on 32-bit Windows, a small class does the few operations below. Defining
// ALCOHOL75_PORTABLE_UINT128 selects the class everywhere, so that its path can be tested too.
#if defined(__SIZEOF_INT128__) && !defined(ALCOHOL75_PORTABLE_UINT128)
__extension__ typedef unsigned __int128 Uint128;
#else
class Uint128 {
 public:
  constexpr Uint128(std::uint64_t value = 0) : high_(0), low_(value) {}
  constexpr explicit operator std::uint64_t() const { return low_; }
  constexpr auto operator<=>(const Uint128&) const = default;

  friend constexpr Uint128 operator+(Uint128 a, Uint128 b) {
    const std::uint64_t low = a.low_ + b.low_;
    return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
  }
  friend constexpr Uint128 operator-(Uint128 a, Uint128 b) {
    return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
  }
  // Multiplies by a factor of at most 32 bits, modulo 2^128 like the built-in type.
  friend constexpr Uint128 operator*(Uint128 a, std::uint32_t factor) {
    const std::uint64_t lowHalf = (a.low_ & 0xFFFFFFFF) * factor;
    const std::uint64_t highHalf = (a.low_ >> 32) * factor;
    const std::uint64_t low = lowHalf + (highHalf << 32);
    return {a.high_ * factor + (highHalf >> 32) + (low < lowHalf ? 1 : 0), low};
  }
  friend constexpr Uint128 operator*(std::uint32_t factor, Uint128 a) { return a * factor; }
  friend constexpr Uint128 operator<<(Uint128 a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {a.low_ << (shift - 64), 0};
    return {(a.high_ << shift) | (a.low_ >> (64 - shift)), a.low_ << shift};
  }
  friend constexpr Uint128 operator>>(Uint128 a, int shift) {
    if (shift == 0) return a;
    if (shift >= 64) return {0, a.high_ >> (shift - 64)};
    return {a.high_ >> shift, (a.low_ >> shift) | (a.high_ << (64 - shift))};
  }
  // Shift and subtract, one quotient bit per step; the quotients here have about 22 bits.
  friend constexpr Uint128 operator/(Uint128 numerator, Uint128 denominator) {
    int shift = numerator.bitWidth() - denominator.bitWidth();
    Uint128 quotient;
    for (denominator = denominator << (shift < 0 ? 0 : shift); shift >= 0; --shift) {
      quotient = quotient << 1;
      if (numerator >= denominator) {
        numerator = numerator - denominator;
        quotient.low_ |= 1;
      }
      denominator = denominator >> 1;
    }
    return quotient;
  }

 private:
  constexpr Uint128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}
  constexpr int bitWidth() const {
    return high_ != 0 ? 64 + std::bit_width(high_) : std::bit_width(low_);
  }

  // The high half first, so that the defaulted comparison orders by value.
  std::uint64_t high_;
  std::uint64_t low_;
};
#endif

constexpr std::uint32_t kSmallestSixDigits = 100000;
constexpr std::uint32_t kSevenDigits = 1000000;
// Subnormal magnitudes below 10^-39 are rounded to a multiple of 10^-44.
constexpr int kSubnormalThresholdExponent = -39;
constexpr int kSubnormalUnitExponent = -44;
// Subnormals just above 10^-39 are first estimated one decade low, at 10^-40, and then scaled by
// 10^45; their significand of 23 bits keeps that below 2^128.
constexpr int kLargestPowerOfFive = 45;

constexpr std::array<Uint128, kLargestPowerOfFive + 1> makePowersOfFive() {
  std::array<Uint128, kLargestPowerOfFive + 1> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 5;
  return powers;
}
constexpr auto kPowersOfFive = makePowersOfFive();

// A finite single's magnitude as significand * 2^exponent, significand below 2^24.
struct BinaryValue {
  std::uint32_t significand;
  int exponent;
};

BinaryValue decompose(float magnitude) {
  // memcpy, as the C++ library of the WebAssembly build has no std::bit_cast.
  std::uint32_t bits = 0;
  static_assert(sizeof bits == sizeof magnitude);
  std::memcpy(&bits, &magnitude, sizeof bits);
  const std::uint32_t biased = (bits >> 23) & 0xFF;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  if (biased == 0) return {fraction, -149};
  return {fraction | 0x800000, static_cast<int>(biased) - 150};
}

// floor(significand * 2^twos * 10^tens), exactly. Every call below keeps the intermediate
// products under 2^128: the significand has 24 bits, the result about 21, and the powers of five
// and of two between them are the ones a single's range needs.
Uint128 scaledFloor(std::uint32_t significand, int twos, int tens) {
  assert(tens <= kLargestPowerOfFive && -tens <= kLargestPowerOfFive);
  if (tens >= 0) {
    twos += tens;
    const Uint128 scaled = significand * kPowersOfFive[tens];
    if (twos >= 0) return scaled << twos;
    return -twos >= 128 ? 0 : scaled >> -twos;
  }
  const Uint128 divisor = kPowersOfFive[-tens];
  twos += tens;
  const Uint128 numerator = twos >= 0 ? Uint128{significand} << twos : Uint128{significand};
  const Uint128 denominator = twos >= 0 ? divisor : divisor << -twos;
  if ((denominator >> 64) == 0 && (numerator >> 64) == 0) {
    return static_cast<std::uint64_t>(numerator) / static_cast<std::uint64_t>(denominator);
  }
  return numerator / denominator;
}

// The value rounded half up to a whole number of 10^tens units: floor(2v / unit) is the
// doubled value cut down, and adding one before halving it rounds a half up.
std::uint64_t roundedUnits(BinaryValue value, int tens) {
  const Uint128 doubled = scaledFloor(value.significand, value.exponent + 1, -tens);
  return static_cast<std::uint64_t>((doubled + 1) >> 1);
}

// floor(b * log10(2)), exact for every |b| below 200 and so for every binary exponent of a single.
int estimateDecimalExponent(int binaryExponent) {
  return (binaryExponent * 78913) >> 18;
}

bool isBelowSubnormalThreshold(BinaryValue value) {
  // v < 10^-39 with v = s * 2^-149 is s * 5^39 < 2^110.
  return value.exponent == -149 &&
         value.significand * kPowersOfFive[-kSubnormalThresholdExponent] < Uint128{1} << 110;
}

SixDigits roundSubnormal(BinaryValue value) {
  auto digits = static_cast<std::uint32_t>(roundedUnits(value, kSubnormalUnitExponent));
  if (digits == 0) return {0, 0};
  int exponent = kSubnormalUnitExponent;
  for (; digits < kSmallestSixDigits; digits *= 10) --exponent;
  return {digits, exponent};
}

// The six characters of 100000..999999.
std::array<char, 6> sixDigitCharacters(std::uint32_t digits) {
  std::array<char, 6> characters{};
  for (int i = 5; i >= 0; --i, digits /= 10) characters[i] = static_cast<char>('0' + digits % 10);
  return characters;
}

char* writeExponent(char* out, int exponent) {
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  const int magnitude = exponent < 0 ? -exponent : exponent;
  *out++ = static_cast<char>('0' + magnitude / 100);
  *out++ = static_cast<char>('0' + magnitude / 10 % 10);
  *out++ = static_cast<char>('0' + magnitude % 10);
  return out;
}

// The "%.6g" layout of digits * 10^(decimalExponent - 5), trailing zeros dropped.
char* writeGeneral(char* out, std::uint32_t digits, int decimalExponent) {
  const std::array<char, 6> characters = sixDigitCharacters(digits);
  int shown = 6;
  while (shown > 1 && characters[shown - 1] == '0') --shown;
  if (decimalExponent < -4 || decimalExponent >= 6) {
    *out++ = characters[0];
    if (shown > 1) *out++ = '.';
    for (int i = 1; i < shown; ++i) *out++ = characters[i];
    return writeExponent(out, decimalExponent);
  }
  if (decimalExponent < 0) {
    *out++ = '0';
    *out++ = '.';
    for (int i = -1; i > decimalExponent; --i) *out++ = '0';
    for (int i = 0; i < shown; ++i) *out++ = characters[i];
    return out;
  }
  for (int i = 0; i <= decimalExponent; ++i) *out++ = characters[i];
  if (shown > decimalExponent + 1) *out++ = '.';
  for (int i = decimalExponent + 1; i < shown; ++i) *out++ = characters[i];
  return out;
}
}  // namespace

SixDigits roundToSixDigits(float value) {
  assert(std::isfinite(value));
  const BinaryValue binary = decompose(std::fabs(value));
  if (binary.significand == 0) return {0, 0};
  if (isBelowSubnormalThreshold(binary)) return roundSubnormal(binary);

  // 1. Estimate the decimal exponent X with 10^X <= v < 10^(X+1) from the binary one.
  const int lowestBit = binary.exponent + std::bit_width(binary.significand) - 1;
  int decimalExponent = estimateDecimalExponent(lowestBit);
  // 2. Twice v in units of 10^(X-5), cut down; adding one before halving rounds a half up. The
  //    estimate is exact or one decade low, since v >= 2^lowestBit; in the second case a tenth
  //    of the count, cut down, is the count for the next decade: floor(floor(y) / 10) is
  //    floor(y / 10).
  auto doubled = static_cast<std::uint64_t>(
      scaledFloor(binary.significand, binary.exponent + 1, 5 - decimalExponent));
  if (doubled >> 1 >= kSevenDigits) {
    doubled /= 10;
    ++decimalExponent;
  }
  assert(doubled >> 1 >= kSmallestSixDigits && doubled >> 1 < kSevenDigits);
  auto digits = static_cast<std::uint32_t>((doubled + 1) >> 1);
  // 3. Rounding up may carry into a seventh digit (999999.5 becomes 10^6).
  if (digits == kSevenDigits) {
    digits = kSmallestSixDigits;
    ++decimalExponent;
  }
  return {digits, decimalExponent - 5};
}

Text floatToText(float value) {
  if (std::isnan(value)) return "1.#QNAN";
  if (std::isinf(value)) return value < 0 ? "-1.#INF" : "1.#INF";
  const SixDigits six = roundToSixDigits(value);
  if (six.digits == 0) return "0";
  std::array<char, 16> buffer;
  char* out = buffer.data();
  if (std::signbit(value)) *out++ = '-';
  out = writeGeneral(out, six.digits, six.exponent + 5);
  return Text(buffer.data(), out);
}
