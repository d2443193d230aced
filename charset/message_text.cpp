/*
 * Reads the text as UTF-8 one character at a time. Good printable characters are copied as they
 * are, and the bytes of bad or control characters are written as \xNN, up to `longest` characters.
 */
#include "charset/message_text.h"

#include <cstdio>

#include "charset/gbk_text.h"

namespace charset {
namespace {

void appendEscaped(std::string& out, std::string_view bytes) {
  for (const char byte : bytes) {
    char escaped[5];
    // The four characters and the terminating zero fill the five bytes.
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(byte));
    out += escaped;
  }
}

bool isControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code <= 0x9F);
}

}  // namespace

std::string printableForMessage(std::string_view text, std::size_t longest) {
  std::string out;
  std::size_t characters = 0;
  while (!text.empty()) {
    // Checked before reading, so a text of exactly `longest` characters gets no "...".
    if (characters == longest) return out + "...";
    const ReadCharacter character = readUtf8Character(text);
    const std::string_view bytes = text.substr(0, character.length);
    if (!character.code || isControl(*character.code)) {
      appendEscaped(out, bytes);
    } else {
      out += bytes;
    }
    text.remove_prefix(character.length);
    ++characters;
  }
  return out;
}

std::string quotedForMessage(std::string_view text, std::size_t longest) {
  std::string quoted = "'";
  quoted += printableForMessage(text, longest);
  quoted += '\'';
  return quoted;
}

}  // namespace charset
