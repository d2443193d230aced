#pragma once

// The result label's texts that several suites expect, each written once as UTF-8 (what the
// driver and the command line print). gbkText<kMethod1At95> gives the window's GBK bytes of the
// same sentence, sentenceUtf8(kMethod1At95) its UTF-8.
#include <cstddef>
#include <string>

#include "charset/gbk_literal.h"

namespace result_sentences_detail {

// A u8"..." literal as the template argument that gbkText takes.
template <std::size_t size>
consteval charset::Utf8Literal<size> sentence(const char8_t (&text)[size]) {
  char bytes[size] = {};
  for (std::size_t i = 0; i < size; ++i) bytes[i] = char(text[i]);
  return charset::Utf8Literal<size>(bytes);
}

}  // namespace result_sentences_detail

// Method 1 as the window opens: 1000 ml of 75 % alcohol from alcohol of strength 95.
inline constexpr auto kMethod1At95 =
    result_sentences_detail::sentence(u8"需要添加浓度为95的酒精体积是：789.47 ml");
// Method 2 as it is first chosen: 500 ml of alcohol of strength 95.
inline constexpr auto kMethod2At95 =
    result_sentences_detail::sentence(u8"可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水");
// A strength outside 75 to 100: the label's text, also the message box's, and the box's title.
inline constexpr auto kStrengthErrorText =
    result_sentences_detail::sentence(u8"高浓度酒精度应在75-100之间");
inline constexpr auto kErrorBoxTitle = result_sentences_detail::sentence(u8"出错啦！");

template <std::size_t size>
std::string sentenceUtf8(const charset::Utf8Literal<size>& text) {
  return text.bytes;
}
