#pragma once

#include <string>
#include <string_view>

// A text of this program: a byte string in code page 936 (GBK). A double-byte character is two
// bytes, and every length counts bytes. An empty control delivers no text at all; every reader
// treats that as the empty text, which is what an empty string is here.
using Text = std::string;
using TextView = std::string_view;
