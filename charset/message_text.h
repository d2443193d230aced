#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace charset {

// The most characters of an outside text that a message quotes.
inline constexpr std::size_t kLongestQuote = 40;

// A piece of text from outside (a script line, an argument, a library's message) made fit for a
// one-line message on a terminal: at most `longest` characters of it, then "...", with every byte
// a terminal would act on (C0 and C1 controls, DEL) and every byte that is no UTF-8 written as
// \xNN, so that a hostile text can neither move the cursor nor flood the screen.
std::string printableForMessage(std::string_view text, std::size_t longest = kLongestQuote);

// The same piece in single quotes.
std::string quotedForMessage(std::string_view text, std::size_t longest = kLongestQuote);

}  // namespace charset
