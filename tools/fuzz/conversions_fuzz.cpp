// Feeds any byte string to textToFloat, and its first bytes as a single or a double to
// floatToText and roundToDecimals. Besides the sanitizers' findings, a broken property aborts.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "logic/float_to_text.h"
#include "logic/fold_full_width.h"
#include "logic/round_to_decimals.h"
#include "logic/text_to_float.h"

namespace {
// Longer plain texts could need the exponent cap, which strtod does not have.
constexpr std::size_t kLongestComparedText = 1000;

void require(bool property) {
  if (!property) std::abort();
}

bool sameBits(float a, float b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// On texts of white space, signs, points, digits and "e", the grammar is strtod's, so the
// double strtod reads, narrowed, must be the single textToFloat gives.
void compareWithStrtod(std::string_view text, float value) {
  if (text.size() > kLongestComparedText) return;
  if (text.find_first_not_of(" \t+-.0123456789eE") != std::string_view::npos) return;
  const std::string terminated(text);
  require(sameBits(value, static_cast<float>(std::strtod(terminated.c_str(), nullptr))));
}

void checkTextToFloat(std::string_view text) {
  const float value = textToFloat(text);
  require(!std::isnan(value));
  require(sameBits(value, textToFloat(foldFullWidth(text))));
  compareWithStrtod(text, value);
}

// Six digits are far finer than the gap between normal singles, so the text read back rounds
// to the same six digits.
void checkFloatToText(float value) {
  const Text text = floatToText(value);
  require(!text.empty());
  if (!std::isfinite(value) || std::fabs(value) < 1.17549435e-38f) return;
  const SixDigits written = roundToSixDigits(value);
  const SixDigits reread = roundToSixDigits(textToFloat(text));
  require(written.digits == reread.digits && written.exponent == reread.exponent);
}

void checkRoundToDecimals(double value, int places) {
  const double rounded = roundToDecimals(value, places);
  require(std::isnan(rounded) == std::isnan(value));
  if (!std::isnan(value)) require(std::signbit(rounded) == std::signbit(value));
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  checkTextToFloat(std::string_view(reinterpret_cast<const char*>(data), size));
  if (size >= sizeof(float)) {
    float value = 0;
    std::memcpy(&value, data, sizeof value);
    checkFloatToText(value);
  }
  if (size >= sizeof(double) + 1) {
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    checkRoundToDecimals(value, static_cast<std::int8_t>(data[sizeof value]) % 24);
  }
  return 0;
}
