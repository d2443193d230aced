/*
 * Measuring and joining both go through untilEnd, which cuts a view at its first zero byte.
 * concatTexts measures every piece before appending, so joined allocates once.
 */
#include "logic/text_bytes.h"

namespace {
TextView untilEnd(TextView text) {
  // With no zero byte, find gives npos and substr keeps the whole text.
  return text.substr(0, text.find('\0'));
}
}  // namespace

std::size_t textByteLength(TextView text) {
  return untilEnd(text).size();
}

Text concatTexts(std::initializer_list<TextView> texts) {
  std::size_t total = 0;
  for (const TextView text : texts) total += textByteLength(text);
  Text joined;
  joined.reserve(total);
  for (const TextView text : texts) joined.append(untilEnd(text));
  return joined;
}
