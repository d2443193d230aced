// The GBK conversions through the system's code page 936, for the Windows build.
#include <windows.h>

#include <string>

#include "tools/gbk/gbk_codec.h"

namespace {

constexpr UINT gbkCodePage = 936;
constexpr char replacement[] = "\xEF\xBF\xBD";

// The first call, with no buffer, gives the size in bytes; the second fills a string of exactly
// that size.
std::string utf8Of(const wchar_t* wide, int count) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, count, nullptr, 0, nullptr, nullptr);
  std::string utf8(std::size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, count, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace

std::optional<std::string> utf8ToGbk(std::string_view utf8) {
  if (!isWellFormedUtf8(utf8)) return std::nullopt;
  // An empty text gives an empty result without calling the conversions with a length of zero.
  if (utf8.empty()) return std::string();
  const int count = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
  std::wstring wide(std::size_t(count), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), wide.data(), count);
  // With WC_NO_BEST_FIT_CHARS, a character that code page 936 lacks sets `lost` instead of turning
  // into a look-alike. So the sizing call alone decides whether to refuse.
  BOOL lost = FALSE;
  const int size = WideCharToMultiByte(gbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), count,
                                       nullptr, 0, nullptr, &lost);
  if (lost) return std::nullopt;
  std::string gbk(std::size_t(size), '\0');
  WideCharToMultiByte(gbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), count, gbk.data(), size,
                      nullptr, &lost);
  return gbk;
}

// Character by character, so that a byte that starts no GBK character becomes U+FFFD alone.
std::string gbkToUtf8(std::string_view gbk) {
  std::string utf8;
  for (std::size_t at = 0; at < gbk.size();) {
    const auto lead = static_cast<unsigned char>(gbk[at]);
    if (lead < 0x80) {
      utf8 += gbk[at++];
      continue;
    }
    wchar_t wide = 0;
    // MB_ERR_INVALID_CHARS makes the call fail when the pair is not one character. Only the lead
    // then becomes U+FFFD, and the following byte is tried again. A lead with no byte after it
    // fails the first test.
    if (at + 1 < gbk.size() &&
        MultiByteToWideChar(gbkCodePage, MB_ERR_INVALID_CHARS, gbk.data() + at, 2, &wide, 1) == 1) {
      utf8 += utf8Of(&wide, 1);
      at += 2;
    } else {
      utf8 += replacement;
      at += 1;
    }
  }
  return utf8;
}
