#include "logic/text_to_float.h"

#include <array>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "logic/fold_full_width.h"

namespace {
// An exponent beyond this counts as one more, and its further digits are ignored.
constexpr int kExponentLimit = 5200;

// Significant digits given to the exact conversion. A double, or a midpoint between two doubles,
// never needs more than 767 of them, so keeping 800 and a sticky digit for the rest is exact.
constexpr int kKeptDigits = 800;

// Beyond these decimal exponents of the leading digit a single is surely infinite or zero.
constexpr std::int64_t kOverflowLeadExponent = 39;    // 1e39 > the largest single
constexpr std::int64_t kUnderflowLeadExponent = -47;  // 1e-46 < 2^-150

// The number as read: sign, digits and exponent, before any rounding.
struct DecimalNumber {
  bool negative = false;
  bool hasDigits = false;
  std::uint64_t leadingDigits = 0;     // the first 19 significant digits at most
  std::int64_t significantDigits = 0;  // digits from the first non-zero one on
  std::int64_t digitsAfterPoint = 0;
  int exponent = 0;
  TextView mantissa;  // the digits and the point, for the exact conversion
};

bool isDigit(unsigned char byte) {
  return byte >= '0' && byte <= '9';
}
bool isSpace(unsigned char byte) {
  return byte == ' ' || (byte >= 0x09 && byte <= 0x0D);
}

// Reads the atof grammar. It notes whether it looked at a byte of 0x80 or more: only then can
// folding full-width characters change what is read.
class NumberReader {
 public:
  explicit NumberReader(TextView text) : text_(text) {}

  DecimalNumber read() {
    DecimalNumber number;
    std::size_t i = 0;
    while (isSpace(peek(i))) ++i;
    if (peek(i) == '+' || peek(i) == '-') number.negative = peek(i++) == '-';
    i = readMantissa(i, number);
    if (number.hasDigits) readExponent(i, number);
    return number;
  }

  bool sawHighByte() const { return sawHighByte_; }

 private:
  unsigned char peek(std::size_t i) {
    const auto byte = i < text_.size() ? static_cast<unsigned char>(text_[i]) : 0;
    sawHighByte_ |= byte >= 0x80;
    return byte;
  }

  // Counts in locals and stores once: this loop is most of the time of a typical call.
  std::size_t readMantissa(std::size_t i, DecimalNumber& number) {
    const std::size_t begin = i;
    std::uint64_t leadingDigits = 0;
    std::int64_t significantDigits = 0;
    std::int64_t digitsAfterPoint = 0;
    bool seenPoint = false;
    for (;; ++i) {
      const unsigned char byte = peek(i);
      if (byte == '.' && !seenPoint) {
        seenPoint = true;
        continue;
      }
      if (!isDigit(byte)) break;
      digitsAfterPoint += seenPoint;
      if (significantDigits == 0 && byte == '0') continue;
      if (++significantDigits <= std::numeric_limits<std::uint64_t>::digits10) {
        leadingDigits = leadingDigits * 10 + (byte - '0');
      }
    }
    number.hasDigits = i - begin > (seenPoint ? 1u : 0u);
    number.leadingDigits = leadingDigits;
    number.significantDigits = significantDigits;
    number.digitsAfterPoint = digitsAfterPoint;
    number.mantissa = text_.substr(begin, i - begin);
    return i;
  }

  void readExponent(std::size_t i, DecimalNumber& number) {
    const unsigned char letter = peek(i);
    if (letter != 'e' && letter != 'E' && letter != 'd' && letter != 'D') return;
    const bool negative = peek(i + 1) == '-';
    if (peek(i + 1) == '+' || negative) ++i;
    int exponent = 0;
    for (++i; isDigit(peek(i)); ++i) {
      if (exponent <= kExponentLimit) exponent = exponent * 10 + (peek(i) - '0');
      if (exponent > kExponentLimit) exponent = kExponentLimit + 1;
    }
    number.exponent = negative ? -exponent : exponent;
  }

  TextView text_;
  bool sawHighByte_ = false;
};

float withSign(bool negative, double magnitude) {
  return static_cast<float>(negative ? -magnitude : magnitude);
}

// Clinger's fast path: an integer of at most 53 bits and a power of ten up to 10^22 are both
// exact doubles, so one multiplication or division rounds the decimal value correctly.
bool tryExactlyRepresentable(const DecimalNumber& number, double& magnitude) {
  static constexpr std::array<double, 23> kPowersOfTen = {
      1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
      1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  constexpr std::uint64_t kLargestExactInteger = std::uint64_t{1} << 53;
  if (number.significantDigits > std::numeric_limits<std::uint64_t>::digits10) return false;
  if (number.leadingDigits > kLargestExactInteger) return false;
  const std::int64_t scale = number.exponent - number.digitsAfterPoint;
  if (scale < -22 || scale > 22) return false;
  const auto digits = static_cast<double>(number.leadingDigits);
  magnitude = scale < 0 ? digits / kPowersOfTen[-scale] : digits * kPowersOfTen[scale];
  return true;
}

// The exact conversion for every other number: the significant digits, cut to kKeptDigits with a
// sticky digit, are rewritten as "digits e exponent" and handed to the C library's strtod, which
// rounds correctly in every C library the program is built with (glibc, MinGW-w64's own, musl).
// The text has no decimal point, so the locale's choice of one does not matter, and its value
// lies well inside the range of doubles, so strtod neither overflows nor underflows.
double exactMagnitude(const DecimalNumber& number) {
  const std::int64_t leadExponent =
      number.significantDigits - 1 + number.exponent - number.digitsAfterPoint;
  if (leadExponent >= kOverflowLeadExponent) return std::numeric_limits<double>::infinity();
  if (leadExponent <= kUnderflowLeadExponent) return 0.0;

  std::array<char, kKeptDigits + 1 + 1 + std::numeric_limits<int>::digits10 + 2 + 1> buffer;
  int kept = 0;
  bool sticky = false;
  for (const char byte : number.mantissa) {
    if (byte == '.' || (kept == 0 && byte == '0')) continue;
    if (kept < kKeptDigits) {
      buffer[kept++] = byte;
    } else {
      sticky |= byte != '0';
    }
  }
  if (sticky) buffer[kept++] = '1';
  buffer[kept] = 'e';
  const auto exponent = static_cast<int>(leadExponent - (kept - 1));
  char* end = std::to_chars(&buffer[kept + 1], buffer.data() + buffer.size() - 1, exponent).ptr;
  *end = '\0';
  char* parsedEnd = nullptr;
  const double magnitude = std::strtod(buffer.data(), &parsedEnd);
  assert(parsedEnd == end);
  return magnitude;
}

float toSingle(const DecimalNumber& number) {
  if (!number.hasDigits) return 0.0f;
  if (number.significantDigits == 0) return withSign(number.negative, 0.0);
  double magnitude = 0.0;
  if (!tryExactlyRepresentable(number, magnitude)) magnitude = exactMagnitude(number);
  return withSign(number.negative, magnitude);
}
}  // namespace

float textToFloat(TextView text) {
  // A zero byte continues no number, so the reader stops at the end of a C string by itself.
  NumberReader reader(text);
  const DecimalNumber number = reader.read();
  if (!reader.sawHighByte()) return toSingle(number);
  const Text folded = foldFullWidth(text);
  NumberReader foldedReader(folded);
  return toSingle(foldedReader.read());
}
