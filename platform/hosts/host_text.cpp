/*
 * Converts text between GBK and UTF-8 through iconv, 256 output bytes at a time. Each character
 * the conversion rejects becomes one '?', and the rest of the text goes on converting.
 */
#include "platform/hosts/host_text.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

namespace platform {
namespace {

// The length of the character that starts with this byte, so that a character the target
// cannot write is skipped whole.
std::size_t characterLength(std::string_view encoding, std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  // In GBK, a lead byte from 0x81 to 0xFE begins a two-byte character, unless it is the text's
  // last byte.
  if (encoding == "GBK") return lead >= 0x81 && lead <= 0xFE && text.size() > 1 ? 2 : 1;
  std::size_t length = 1;
  if (lead >= 0xF0)
    length = 4;
  else if (lead >= 0xE0)
    length = 3;
  else if (lead >= 0xC0)
    length = 2;
  // Never skips past the end: a lead byte 0xE3 followed by a single byte gives 2, not 3.
  return std::min(length, text.size());
}

std::string convert(const char* to, const char* from, std::string_view text) {
  const iconv_t converter = iconv_open(to, from);
  // When iconv cannot open the pair, each input byte becomes one '?'.
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::string(text.size(), '?');
  std::string result;
  char buffer[256];
  while (!text.empty()) {
    char* input = const_cast<char*>(text.data());
    std::size_t inputLeft = text.size();
    char* output = buffer;
    std::size_t outputLeft = sizeof(buffer);
    const std::size_t done = iconv(converter, &input, &inputLeft, &output, &outputLeft);
    result.append(buffer, output);
    // iconv leaves inputLeft at what it did not consume, so this drops exactly the converted
    // bytes.
    text.remove_prefix(text.size() - inputLeft);
    // E2BIG only means the buffer filled, and the loop simply goes on. Any other failure, such as
    // a bad or unconvertible sequence, writes '?' and skips that whole character.
    if (done == std::size_t(-1) && errno != E2BIG && !text.empty()) {
      result += '?';
      text.remove_prefix(characterLength(from, text));
    }
  }
  iconv_close(converter);
  return result;
}

}  // namespace

std::string gbkToUtf8(std::string_view gbk) {
  return convert("UTF-8", "GBK", gbk);
}

std::string utf8ToGbk(std::string_view utf8) {
  return convert("GBK", "UTF-8", utf8);
}

}  // namespace platform
