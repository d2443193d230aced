#pragma once

#include <string>
#include <string_view>

namespace platform {

// Texts cross between the program's code page (GBK) and the desktop's encoding (UTF-8) here.
// Both directions are total: a byte sequence that forms no character, or a character that the
// other side cannot write, becomes "?", as Windows substitutes its default character.
std::string gbkToUtf8(std::string_view gbk);
std::string utf8ToGbk(std::string_view utf8);

}  // namespace platform
