#pragma once

#include "logic/text.h"

// Replaces the double-byte characters that stand for ASCII characters (full-width digits, signs,
// letters, the ideographic space, ...) by those characters; every other byte or pair is copied.
// A lead byte with nothing after it is dropped.
Text foldFullWidth(TextView text);
