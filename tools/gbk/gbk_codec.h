#pragma once

#include <optional>
#include <string>
#include <string_view>

// The GBK form of a UTF-8 text; nothing if the text is not well-formed UTF-8 or holds a
// character that GBK cannot write.
std::optional<std::string> utf8ToGbk(std::string_view utf8);

// The UTF-8 form of a GBK text. A byte that starts no GBK character becomes U+FFFD, so what a
// user typed into a box can always be shown.
std::string gbkToUtf8(std::string_view gbk);

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
bool isWellFormedUtf8(std::string_view text);
