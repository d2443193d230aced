/*
 * Checks that textByteLength and concatTexts stop each text at its first zero byte, count a GBK
 * double-byte character as two bytes, and treat a default TextView as the empty text.
 */
#include "logic/text_bytes.h"

#include <gtest/gtest.h>

#include <string_view>

#include "charset/gbk_literal.h"
#include "logic/tests/result_sentences.h"

using namespace std::literals;

namespace {
TEST(TextByteLength, CountsBytesBeforeTheEnd) {
  struct Row {
    TextView text;
    std::size_t length;
  };
  const Row rows[] = {
      {TextView(), 0},
      {"", 0},
      {"95.", 3},
      {gbkText<"９５">, 4},
      {gbkText<"需要添加">, 8},
      {"95\0"
       "5"sv,
       2},
  };
  for (const Row& row : rows) EXPECT_EQ(textByteLength(row.text), row.length) << row.text;
}

TEST(ConcatTexts, JoinsPiecesWithoutSeparators) {
  EXPECT_EQ(concatTexts({gbkText<"可以得到：">, "633.33", gbkText<" ml的75°酒精，需要添加：">,
                         "133.33", gbkText<" ml的水">}),
            gbkText<kMethod2At95>);
  EXPECT_EQ(concatTexts({gbkText<"需要添加浓度为">, gbkText<"９５">, gbkText<"的酒精体积是：">,
                         "789.47", " ml"}),
            gbkText<"需要添加浓度为９５的酒精体积是：789.47 ml">);
}

TEST(ConcatTexts, AbsentAndEmptyTextsAddNothing) {
  EXPECT_EQ(concatTexts({TextView()}), "");
  EXPECT_EQ(
      concatTexts({gbkText<"需要添加浓度为">, TextView(), gbkText<"的酒精体积是：">, "", "0 ml"}),
      gbkText<"需要添加浓度为的酒精体积是：0 ml">);
}

TEST(ConcatTexts, EachPieceEndsAtItsZeroByte) {
  const Text joined = concatTexts({"95\0junk"sv, "ml"});
  EXPECT_EQ(joined, "95ml");
  // A size of 4 shows that neither the zero byte nor anything after it was copied.
  EXPECT_EQ(joined.size(), 4u);
}
}  // namespace
