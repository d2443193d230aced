/*
 * Decodes GBK bytes into Unicode characters one at a time. Single bytes below 0x80 map to
 * themselves. A valid lead and trail pair is converted through iconv, and each pair's result is
 * cached. Any byte that starts no valid pair becomes one replacement character, so decoding never
 * stalls and always advances by one or two bytes.
 */
#include "platform/controls/gbk_text.h"

#include <iconv.h>

#include <cstdint>
#include <unordered_map>

namespace platform {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;

bool isLeadByte(unsigned char byte) {
  return byte >= 0x81 && byte <= 0xFE;
}
bool isTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

char32_t convertWithIconv(const char* bytes, std::size_t length) {
  // The converter is opened once, on first use. If opening fails, every double-byte character
  // decodes as U+FFFD.
  static iconv_t converter = iconv_open("UTF-32LE", "GBK");
  if (converter == reinterpret_cast<iconv_t>(-1)) return replacementCharacter;
  unsigned char out[8] = {};
  char* input = const_cast<char*>(bytes);
  char* output = reinterpret_cast<char*>(out);
  std::size_t inputLeft = length;
  std::size_t outputLeft = sizeof(out);
  // Resets the converter's shift state before each conversion.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  // Anything other than exactly one 4-byte code point of output counts as failure.
  if (iconv(converter, &input, &inputLeft, &output, &outputLeft) == std::size_t(-1) ||
      outputLeft != sizeof(out) - 4) {
    return replacementCharacter;
  }
  return char32_t(out[0] | (out[1] << 8) | (out[2] << 16) | (std::uint32_t(out[3]) << 24));
}

char32_t doubleByteCharacter(unsigned char lead, unsigned char trail) {
  static std::unordered_map<std::uint16_t, char32_t> cache;
  // The pair is packed into one key, e.g. lead 0xB0 and trail 0xA1 give 0xB0A1.
  const std::uint16_t key = std::uint16_t(lead << 8 | trail);
  const auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
  // Failed conversions are cached too, as U+FFFD.
  return cache[key] = convertWithIconv(bytes, 2);
}

}  // namespace

GbkCharacter decodeGbkCharacter(std::string_view text, std::size_t offset) {
  const auto byte = static_cast<unsigned char>(text[offset]);
  const int at = static_cast<int>(offset);
  // These characters' offsets are stored as `int`.
  if (byte < 0x80) return {byte, at, 1};
  // A lead byte at the text's end, or followed by a byte that is not a trail, is not paired.
  if (isLeadByte(byte) && offset + 1 < text.size() &&
      isTrailByte(static_cast<unsigned char>(text[offset + 1]))) {
    return {doubleByteCharacter(byte, static_cast<unsigned char>(text[offset + 1])), at, 2};
  }
  // A lone 0x80 maps to U+20AC. Every other unpaired byte takes one byte as U+FFFD.
  return {byte == 0x80 ? char32_t(0x20AC) : replacementCharacter, at, 1};
}

std::vector<GbkCharacter> decodeGbk(std::string_view text) {
  std::vector<GbkCharacter> characters;
  // Every character takes at least one byte, so the text's size is an upper bound on the count.
  characters.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    characters.push_back(decodeGbkCharacter(text, i));
    i += std::size_t(characters.back().length);
  }
  return characters;
}

}  // namespace platform
