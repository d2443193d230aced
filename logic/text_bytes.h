#pragma once

#include <cstddef>
#include <initializer_list>

#include "logic/text.h"

// Bytes before the end of the text, which is its first zero byte if it holds one, as the C
// strings of the controls do; a double-byte character counts 2.
std::size_t textByteLength(TextView text);

// The texts one after the other, each up to its end as textByteLength measures it, nothing added,
// nothing converted. If the result cannot be allocated, std::bad_alloc propagates and no partial
// text is returned.
Text concatTexts(std::initializer_list<TextView> texts);
