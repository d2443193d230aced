#pragma once

#include <string>
#include <string_view>

#include "charset/gbk_text.h"

namespace platform {

// Texts cross between the program's code page (GBK) and the desktop's encoding (UTF-8) here:
// desktopTextOf for what the desktop shows, programTextOf for what the user typed or copied there.
// Both directions are total: a byte sequence that forms no character, or a character that the
// other side cannot write, becomes "?", as Windows substitutes its default character.
inline std::string desktopTextOf(std::string_view gbk) {
  return charset::gbkToUtf8(gbk, charset::kReplaceWithQuestionMark);
}
inline std::string programTextOf(std::string_view utf8) {
  return charset::utf8ToGbk(utf8, charset::kReplaceWithQuestionMark);
}

}  // namespace platform
