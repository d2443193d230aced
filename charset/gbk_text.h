#pragma once

// GBK (code page 936) texts: which bytes make a character, and the conversions to and from UTF-8.
// Every part of the system that walks or converts GBK text goes through here. The characters are
// those of unicode_to_gbk_table.h, the table the compile-time literals use as well.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charset/unicode_to_gbk_table.h"

namespace charset {

// A lead byte starts a double-byte character and takes the byte after it as its trail. Below the
// leads, 0x80 is a character of its own (the euro sign); 0xFF starts nothing.
constexpr bool isGbkLeadByte(unsigned char byte) {
  return byte >= 0x81 && byte <= 0xFE;
}
constexpr bool isGbkTrailByte(unsigned char byte) {
  return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// The GBK form of a character beyond ASCII, as the table holds it (lead byte, then trail byte;
// or 0x00 and the single byte), or nothing if GBK cannot write the character.
constexpr std::optional<std::uint16_t> gbkCodeOf(char32_t code) {
  std::size_t low = 0;
  std::size_t high = std::size(kUnicodeToGbkTable);
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const char32_t found = kUnicodeToGbkTable[middle] >> 16;
    if (found == code) return std::uint16_t(kUnicodeToGbkTable[middle]);
    if (found < code) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return std::nullopt;
}

// One character read from the start of a text: its code point, or nothing when the bytes form
// no character, and how many bytes it takes (at least one).
struct ReadCharacter {
  std::optional<char32_t> code;
  std::size_t length;
};

// Reads the UTF-8 character at the start of a non-empty text. Overlong forms, surrogates and
// values past U+10FFFF are no characters. A bad sequence is as long as the longest start of a
// well-formed one (at least one byte), so the bytes after it are read afresh.
constexpr ReadCharacter readUtf8Character(std::string_view text) {
  const auto unit = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = unit(0);
  if (first < 0x80) return {first, 1};
  std::size_t length = 0;
  // The second byte's range narrows for the first bytes whose lowest or highest values would be
  // overlong, surrogates or beyond U+10FFFF.
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (first >= 0xC2 && first <= 0xDF) {
    length = 2;
  } else if (first >= 0xE0 && first <= 0xEF) {
    length = 3;
    if (first == 0xE0) secondLow = 0xA0;
    if (first == 0xED) secondHigh = 0x9F;
  } else if (first >= 0xF0 && first <= 0xF4) {
    length = 4;
    if (first == 0xF0) secondLow = 0x90;
    if (first == 0xF4) secondHigh = 0x8F;
  } else {
    return {std::nullopt, 1};
  }
  if (text.size() < 2 || unit(1) < secondLow || unit(1) > secondHigh) return {std::nullopt, 1};
  char32_t code = first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if (i >= text.size() || (unit(i) & 0xC0) != 0x80) return {std::nullopt, i};
    code = code << 6 | (unit(i) & 0x3F);
  }
  return {code, length};
}

// Reads the GBK character at the start of a non-empty text: an ASCII byte, 0x80, or a lead byte
// with a trail byte (no character if the table has none for the pair). A lead byte without a
// trail after it, and 0xFF, are one bad byte each, so the byte after them is read afresh.
ReadCharacter readGbkCharacter(std::string_view text);

bool isWellFormedUtf8(std::string_view text);

// The caller's choice for bytes that form no character and for characters the target encoding
// cannot write: refuse the whole text, or write a replacement for each such character.
struct RefuseBadText {};
struct ReplaceBadText {
  std::string_view replacement;  // in the target's encoding
};
inline constexpr RefuseBadText kRefuseBadText{};
// What Windows writes for a character the other side cannot write.
inline constexpr ReplaceBadText kReplaceWithQuestionMark{"?"};
// U+FFFD, for conversions to UTF-8 only.
inline constexpr ReplaceBadText kReplaceWithReplacementCharacter{"\xEF\xBF\xBD"};

std::optional<std::string> gbkToUtf8(std::string_view gbk, RefuseBadText);
std::string gbkToUtf8(std::string_view gbk, ReplaceBadText policy);
std::optional<std::string> utf8ToGbk(std::string_view utf8, RefuseBadText);
std::string utf8ToGbk(std::string_view utf8, ReplaceBadText policy);

// A character of a GBK text where it stands, for drawing and editing: a bad byte or pair is
// U+FFFD, so that every byte belongs to one character.
struct GbkCharacter {
  char32_t code;
  int offset;
  int length;  // 1 or 2
};

// The character that starts at `offset` (below the text's size), which must be a character
// boundary: the text's start or the end of a character.
GbkCharacter decodeGbkCharacter(std::string_view text, std::size_t offset);
std::vector<GbkCharacter> decodeGbk(std::string_view text);

}  // namespace charset
