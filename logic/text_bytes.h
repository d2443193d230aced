#pragma once

#include <cstddef>
#include <initializer_list>

#include "logic/text.h"

// Bytes before the end of the text; a double-byte character counts 2.
std::size_t textByteLength(TextView text);

// The texts one after the other, nothing added, nothing converted.
Text concatTexts(std::initializer_list<TextView> texts);
