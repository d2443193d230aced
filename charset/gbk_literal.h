#pragma once

// gbkText<"配置">: the GBK (code page 936) bytes of a UTF-8 string literal, worked out while
// compiling, so the source stays readable and no compiler's character-set option is needed. It
// is a static char array ending in a zero byte, like a string literal. A literal that is not
// UTF-8 or holds a character GBK cannot write does not compile.
//
// (Not a "..."_gbk literal operator: clang 14 crashes printing such a literal in a diagnostic.)

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "charset/unicode_to_gbk_table.h"

namespace charset {

// A string literal as a template argument.
template <std::size_t size>
struct Utf8Literal {
  char bytes[size];

  constexpr Utf8Literal(const char (&text)[size]) {
    for (std::size_t i = 0; i < size; ++i) bytes[i] = text[i];
  }
};

template <std::size_t size>
struct GbkBytes {
  char bytes[size] = {};
};

// Never defined: the conversion runs only while compiling, where a call to it stops it.
void notUtf8TextThatGbkCanWrite();

struct DecodedCharacter {
  char32_t code;
  std::size_t length;
};

constexpr DecodedCharacter decodeUtf8(const char* text, std::size_t left) {
  const auto unit = [&](std::size_t i) { return std::uint8_t(text[i]); };
  const std::uint8_t first = unit(0);
  if (first < 0x80) return {first, 1};
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC2 ? 2 : 0;
  if (length == 0 || length > left || first > 0xF4) notUtf8TextThatGbkCanWrite();
  char32_t code = first & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((unit(i) & 0xC0) != 0x80) notUtf8TextThatGbkCanWrite();
    code = code << 6 | (unit(i) & 0x3F);
  }
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || (code >= 0xD800 && code <= 0xDFFF)) notUtf8TextThatGbkCanWrite();
  return {code, length};
}

// The GBK form of one character above ASCII: its table entry's low 16 bits.
constexpr std::uint16_t gbkOf(char32_t code) {
  std::size_t low = 0;
  std::size_t high = std::size(unicodeToGbkTable);
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    const char32_t found = unicodeToGbkTable[middle] >> 16;
    if (found == code) return std::uint16_t(unicodeToGbkTable[middle]);
    if (found < code) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  notUtf8TextThatGbkCanWrite();
  return 0;
}

// Walks the UTF-8 text (its terminating zero included) and gives each GBK byte to `put`.
template <typename Put>
constexpr void convertUtf8ToGbk(const char* utf8, std::size_t size, Put put) {
  for (std::size_t i = 0; i < size;) {
    const DecodedCharacter character = decodeUtf8(utf8 + i, size - i);
    i += character.length;
    if (character.code < 0x80) {
      put(char(character.code));
      continue;
    }
    const std::uint16_t gbk = gbkOf(character.code);
    if (gbk > 0xFF) put(char(gbk >> 8));
    put(char(gbk & 0xFF));
  }
}

constexpr std::size_t gbkSize(const char* utf8, std::size_t size) {
  std::size_t count = 0;
  convertUtf8ToGbk(utf8, size, [&](char) { ++count; });
  return count;
}

template <std::size_t gbkSize>
constexpr GbkBytes<gbkSize> toGbk(const char* utf8, std::size_t size) {
  GbkBytes<gbkSize> result;
  std::size_t next = 0;
  convertUtf8ToGbk(utf8, size, [&](char gbkByte) { result.bytes[next++] = gbkByte; });
  return result;
}

template <char... utf8>
inline constexpr char utf8Text[] = {utf8...};

template <char... utf8>
inline constexpr auto gbkLiteral =
    toGbk<gbkSize(utf8Text<utf8...>, sizeof...(utf8))>(utf8Text<utf8...>, sizeof...(utf8));

template <Utf8Literal utf8, std::size_t... index>
consteval const auto& gbkLiteralOf(std::index_sequence<index...>) {
  return gbkLiteral<utf8.bytes[index]...>.bytes;
}

}  // namespace charset

template <charset::Utf8Literal utf8>
inline constexpr const auto& gbkText =
    charset::gbkLiteralOf<utf8>(std::make_index_sequence<sizeof(utf8.bytes)>());
