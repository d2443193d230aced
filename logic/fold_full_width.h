#pragma once

#include "logic/text.h"

// Replaces the double-byte characters that stand for ASCII characters (full-width digits, signs,
// letters, the ideographic space, ...) by those characters; every other byte or pair is copied.
// A byte of 0x80 or more leads a pair and takes the next byte with it, whatever that byte is; a
// lead byte with nothing after it is dropped. The text ends at its first zero byte, as the C
// strings held by the controls do.
Text foldFullWidth(TextView text);
