#pragma once

#include "logic/text.h"

// Replaces the double-byte characters that stand for ASCII characters (full-width digits, signs,
// letters, the ideographic space, ...) by those characters; every other byte or pair is copied.
// The text ends at its first zero byte, as the C strings held by the controls do.
//
// The folding pairs bytes by a rule of its own, deliberately not the GBK reading of
// charset/gbk_text.h: any byte of 0x80 or more (0x80 and 0xFF too) leads a pair and takes the next
// byte with it, whatever that byte is; a lead byte with nothing after it is dropped. The numbers
// read from a text depend on this rule, so it stays here, apart from the GBK one.
Text foldFullWidth(TextView text);
