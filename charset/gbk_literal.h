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

#include "charset/gbk_text.h"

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

// Walks the UTF-8 text (its terminating zero included) and gives each GBK byte to `put`.
template <typename Put>
constexpr void convertUtf8ToGbk(const char* utf8, std::size_t size, Put put) {
  for (std::size_t i = 0; i < size;) {
    const ReadCharacter character = readUtf8Character(std::string_view(utf8 + i, size - i));
    i += character.length;
    if (!character.code) notUtf8TextThatGbkCanWrite();
    if (*character.code < 0x80) {
      put(char(*character.code));
      continue;
    }
    const std::optional<std::uint16_t> gbk = gbkCodeOf(*character.code);
    if (!gbk) notUtf8TextThatGbkCanWrite();
    if (*gbk > 0xFF) put(char(*gbk >> 8));
    put(char(*gbk & 0xFF));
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
inline constexpr char kUtf8Text[] = {utf8...};

template <char... utf8>
inline constexpr auto kGbkLiteral =
    toGbk<gbkSize(kUtf8Text<utf8...>, sizeof...(utf8))>(kUtf8Text<utf8...>, sizeof...(utf8));

template <Utf8Literal utf8, std::size_t... index>
consteval const auto& gbkLiteralOf(std::index_sequence<index...>) {
  return kGbkLiteral<utf8.bytes[index]...>.bytes;
}

}  // namespace charset

template <charset::Utf8Literal utf8>
inline constexpr const auto& gbkText =
    charset::gbkLiteralOf<utf8>(std::make_index_sequence<sizeof(utf8.bytes)>());
