/*
 * Converts between UTF-8 and GBK with iconv and checks UTF-8 by hand. utf8ToGbk rejects malformed
 * text with isWellFormedUtf8, then runs one Converter over the whole text and gives nothing if
 * iconv stops anywhere. gbkToUtf8 calls convert again after each stop, putting U+FFFD in place of
 * the one byte it stopped at.
 */
#include "tools/gbk/gbk_codec.h"

#ifndef _WIN32
#include <iconv.h>

#include <cerrno>
#endif

namespace {
#ifndef _WIN32
constexpr char kReplacement[] = "\xEF\xBF\xBD";

// One iconv descriptor for the duration of a conversion.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; returns false at a sequence it cannot convert, leaving `in`
  // there.
  bool convert(std::string_view& in, std::string& out) {
    // Output goes through a 256-byte buffer. When the buffer fills, iconv fails with E2BIG; the
    // filled part is kept and the loop carries on with what is left.
    char buffer[256];
    while (!in.empty()) {
      char* source = const_cast<char*>(in.data());
      std::size_t sourceLeft = in.size();
      char* target = buffer;
      std::size_t targetLeft = sizeof buffer;
      const std::size_t result = iconv(cd_, &source, &sourceLeft, &target, &targetLeft);
      out.append(buffer, static_cast<std::size_t>(target - buffer));
      in.remove_prefix(in.size() - sourceLeft);
      // E2BIG only means the buffer was full. Any other error, an invalid sequence or one cut off
      // by the end, stops here with `in` at that sequence.
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) return false;
    }
    return true;
  }

 private:
  iconv_t cd_;
};
#endif

// Gives 0 for continuation bytes 0x80 to 0xBF, for the overlong leads 0xC0 and 0xC1, and for leads
// past 0xF4. For example, 0xE4 gives 3.
std::size_t sequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}
}  // namespace

bool isWellFormedUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = sequenceLength(lead);
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    if (length > 1) {
      const auto second = static_cast<unsigned char>(text[i + 1]);
      // Overlong three- and four-byte forms, surrogates, and values past U+10FFFF.
      if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
          (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
        return false;
      }
    }
    i += length;
  }
  return true;
}

// On Windows the conversions are the system's own, for code page 936 (gbk_codec_win32.cpp).
#ifndef _WIN32
std::optional<std::string> utf8ToGbk(std::string_view utf8) {
  if (!isWellFormedUtf8(utf8)) return std::nullopt;
  Converter converter("GBK", "UTF-8");
  std::string gbk;
  if (!converter.ok() || !converter.convert(utf8, gbk)) return std::nullopt;
  return gbk;
}

std::string gbkToUtf8(std::string_view gbk) {
  Converter converter("UTF-8", "GBK");
  std::string utf8;
  if (!converter.ok()) return utf8;
  // Each stop leaves gbk at the byte that could not be read, and only that byte is replaced. A
  // lead byte at the very end fails as an incomplete sequence, so "95\xB8" ends in one U+FFFD.
  while (!converter.convert(gbk, utf8)) {
    utf8 += kReplacement;
    gbk.remove_prefix(1);
  }
  return utf8;
}
#endif
