#pragma once

#include <string_view>
#include <vector>

namespace platform {

// One character of a GBK (code page 936) text: its Unicode code point and its bytes.
struct GbkCharacter {
  char32_t code;
  int offset;
  int length;  // 1 or 2
};

// The character that starts at `offset` (below the text's size), which must be a character
// boundary: the text's start or the end of a character.
GbkCharacter decodeGbkCharacter(std::string_view text, std::size_t offset);
// Splits a GBK byte string into characters. A lead byte (0x81 to 0xFE) takes the next byte as
// its trail; a byte that forms no character becomes U+FFFD, so every byte is accounted for.
std::vector<GbkCharacter> decodeGbk(std::string_view text);

}  // namespace platform
