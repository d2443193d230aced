/*
 * Converts GBK to and from UTF-8 using one sorted table. Bytes become code points through
 * kGbkToUnicode, which is that table turned round while compiling, and code points become bytes
 * through gbkCodeOf. convert drives both directions from a reader, an appender and the caller's
 * policy, and decodeGbk reuses the GBK reader to place each character.
 */
#include "charset/gbk_text.h"

namespace charset {
namespace {

constexpr unsigned char kFirstLead = 0x81;
constexpr unsigned char kFirstTrail = 0x40;
// Each lead gets 191 slots, one for each trail from 0x40 to 0xFE. A pair sits at (lead - 0x81) *
// 191 + trail - 0x40, so 0x81 0x5C is slot 28 and 0x82 0x40 is slot 191.
constexpr std::size_t kTrailSlots = 0xFF - kFirstTrail;  // 0x7F keeps an empty slot
constexpr std::size_t kLeadCount = 0xFF - kFirstLead;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// The table turned round, worked out while compiling: the code point of each single byte from
// 0x80 and of each lead and trail pair, 0 where GBK has no character.
struct GbkToUnicode {
  char16_t singleBytes[0x80] = {};
  char16_t pairs[kLeadCount * kTrailSlots] = {};
};

constexpr GbkToUnicode kGbkToUnicode = [] {
  GbkToUnicode table;
  for (const std::uint32_t entry : kUnicodeToGbkTable) {
    const auto code = char16_t(entry >> 16);
    const unsigned gbk = entry & 0xFFFF;
    // Forms at or below 0xFF are the single bytes from 0x80; larger forms are a lead byte and a
    // trail byte.
    if (gbk <= 0xFF) {
      table.singleBytes[gbk - 0x80] = code;
    } else {
      table.pairs[((gbk >> 8) - kFirstLead) * kTrailSlots + (gbk & 0xFF) - kFirstTrail] = code;
    }
  }
  return table;
}();

std::optional<char32_t> characterOf(char16_t code) {
  // Zero marks an empty slot, so it reads as no character; a real zero byte is ASCII and is never
  // looked up here.
  if (code == 0) return std::nullopt;
  return code;
}

// Every code point has a UTF-8 form.
bool appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += char(code);
  } else if (code < 0x800) {
    out += char(0xC0 | code >> 6);
    out += char(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += char(0xE0 | code >> 12);
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  } else {
    out += char(0xF0 | code >> 18);
    out += char(0x80 | (code >> 12 & 0x3F));
    out += char(0x80 | (code >> 6 & 0x3F));
    out += char(0x80 | (code & 0x3F));
  }
  // Always true: it takes the place where appendGbk may refuse, so convert accepts either
  // appender.
  return true;
}

// False where GBK cannot write the character.
bool appendGbk(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += char(code);
    return true;
  }
  const std::optional<std::uint16_t> gbk = gbkCodeOf(code);
  if (!gbk) return false;
  if (*gbk > 0xFF) out += char(*gbk >> 8);
  out += char(*gbk & 0xFF);
  return true;
}

// Reads the text character by character and writes each one in the target encoding; at a bad
// one, gives up when there is no replacement.
template <typename Read, typename Append>
std::optional<std::string> convert(std::string_view text, Read read, Append append,
                                   std::optional<std::string_view> replacement) {
  std::string out;
  // Only a guess at the size: the four GBK bytes of two Chinese characters become six UTF-8 bytes,
  // and the string grows past this when needed.
  out.reserve(text.size() * 3 / 2);
  while (!text.empty()) {
    const ReadCharacter character = read(text);
    // Dropping the prefix before the check passes over a bad piece by its own length, at least one
    // byte, so the loop always advances and each bad piece gets exactly one replacement.
    text.remove_prefix(character.length);
    if (character.code && append(out, *character.code)) continue;
    if (!replacement) return std::nullopt;
    out += *replacement;
  }
  return out;
}

}  // namespace

ReadCharacter readGbkCharacter(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  // A pair needs a second byte that is a trail; otherwise the first byte alone is looked up in
  // singleBytes, which holds zero (no character) unless the table lists that byte.
  if (isGbkLeadByte(lead) && text.size() > 1 &&
      isGbkTrailByte(static_cast<unsigned char>(text[1]))) {
    const auto trail = static_cast<unsigned char>(text[1]);
    return {
        characterOf(kGbkToUnicode.pairs[(lead - kFirstLead) * kTrailSlots + trail - kFirstTrail]),
        2};
  }
  return {characterOf(kGbkToUnicode.singleBytes[lead - 0x80]), 1};
}

bool isWellFormedUtf8(std::string_view text) {
  while (!text.empty()) {
    const ReadCharacter character = readUtf8Character(text);
    if (!character.code) return false;
    text.remove_prefix(character.length);
  }
  return true;
}

std::optional<std::string> gbkToUtf8(std::string_view gbk, RefuseBadText) {
  return convert(gbk, readGbkCharacter, appendUtf8, std::nullopt);
}

std::string gbkToUtf8(std::string_view gbk, ReplaceBadText policy) {
  // The dereference holds, because convert returns nothing only when there is no replacement.
  return *convert(gbk, readGbkCharacter, appendUtf8, policy.replacement);
}

std::optional<std::string> utf8ToGbk(std::string_view utf8, RefuseBadText) {
  return convert(utf8, readUtf8Character, appendGbk, std::nullopt);
}

std::string utf8ToGbk(std::string_view utf8, ReplaceBadText policy) {
  return *convert(utf8, readUtf8Character, appendGbk, policy.replacement);
}

GbkCharacter decodeGbkCharacter(std::string_view text, std::size_t offset) {
  const ReadCharacter character = readGbkCharacter(text.substr(offset));
  // A bad byte or pair keeps its length of 1 or 2 but reads as U+FFFD.
  return {character.code.value_or(kReplacementCharacter), int(offset), int(character.length)};
}

std::vector<GbkCharacter> decodeGbk(std::string_view text) {
  std::vector<GbkCharacter> characters;
  // Each character takes at least one byte, so the text's size bounds the count.
  characters.reserve(text.size());
  for (std::size_t offset = 0; offset < text.size();) {
    characters.push_back(decodeGbkCharacter(text, offset));
    offset += std::size_t(characters.back().length);
  }
  return characters;
}

}  // namespace charset
