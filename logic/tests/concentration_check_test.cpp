/*
 * Tests the strength box's check through the in-memory window: after creation a strength is typed,
 * and the label, the recorded message boxes and the box's final text are compared. Too short or
 * too weak strengths put the error text in the label alone. Too strong ones also show a box and
 * are replaced by kReplacementStrength, which recomputes the result. A journaling window checks
 * the order of writes, events and the box.
 */
#include "logic/concentration_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charset/gbk_literal.h"
#include "logic/tests/journaling_model.h"
#include "logic/tests/result_sentences.h"

using ::testing::ElementsAre;

namespace {
TEST(ConcentrationCheck, SystemTextsAreTheirGbkBytes) {
  EXPECT_EQ(std::string(CONCENTRATION_ERROR_TEXT),
            "\xB8\xDF\xC5\xA8\xB6\xC8\xBE\xC6\xBE\xAB\xB6\xC8\xD3\xA6\xD4\xDA"
            "75-100\xD6\xAE\xBC\xE4");
  EXPECT_EQ(std::string(kConcentrationErrorTitle), "\xB3\xF6\xB4\xED\xC0\xB2\xA3\xA1");
}

// One typed strength: the method whose radio button is checked, the label expected afterwards, and
// whether exactly one message box is expected.
struct StrengthRow {
  const char* text;
  int method;
  const char* label;  // nullptr: the error text
  bool box;
};

// With 单选框2 clicked, 体积1 holds 500: 500 × 100 / 75 = 666.666…, shown as 666.67, and 666.67 − 500
// leaves 166.67 of water.
constexpr const auto& kMethod2At100 =
    gbkText<"可以得到：666.67 ml的75°酒精，需要添加：166.67 ml的水">;

// Method 1 uses the 1000 in 体积2: at 100, 1000 × 75 / 100 = 750; at 95 it gives 789.47…. The
// full-width digits give the same number, while the label quotes them unchanged.
const StrengthRow kStrengthRows[] = {
    // Too short: label only.
    {"", 1, nullptr, false},
    {"9", 1, nullptr, false},
    // Accepted, with the strength quoted as typed.
    {"95", 1, gbkText<kMethod1At95>, false},
    {"75", 1, gbkText<"需要添加浓度为75的酒精体积是：1000 ml">, false},
    {"100", 1, gbkText<"需要添加浓度为100的酒精体积是：750 ml">, false},
    {"100.", 1, gbkText<"需要添加浓度为100.的酒精体积是：750 ml">, false},
    {"95.", 1, gbkText<"需要添加浓度为95.的酒精体积是：789.47 ml">, false},
    {"100", 2, kMethod2At100, false},
    {gbkText<"９５">, 1, gbkText<"需要添加浓度为９５的酒精体积是：789.47 ml">, false},
    // Too weak: label only, the text stays.
    {"74.9", 1, nullptr, false},
    {"-95", 1, nullptr, false},
    {"9-5", 1, nullptr, false},
    {"--", 1, nullptr, false},
    {"abc", 1, nullptr, false},
    {gbkText<"九五">, 2, nullptr, false},
    // Too strong: box, then replaced by 95 and recomputed.
    {"101", 1, gbkText<kMethod1At95>, true},
    {"100.1", 1, gbkText<kMethod1At95>, true},
    {"999", 1, gbkText<kMethod1At95>, true},
    {"1e3", 1, gbkText<kMethod1At95>, true},
    {"101", 2, gbkText<kMethod2At95>, true},
};

TEST(ConcentrationCheck, RefusesStrengthsOutside75To100) {
  for (const StrengthRow& row : kStrengthRows) {
    MemoryWindowModel model;
    model.create();
    if (row.method == 2) model.click(unit_numbers::单选框2);
    model.edit(unit_numbers::编辑框_浓度1, row.text);
    const char* expected = row.label != nullptr ? row.label : CONCENTRATION_ERROR_TEXT;
    EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), expected)
        << "strength \"" << row.text << "\"";
    EXPECT_EQ(model.messageBoxes().size(), row.box ? 1u : 0u) << "strength \"" << row.text << "\"";
    // A row that shows a box ends with the replacement strength in the box; every other row keeps
    // the typed text.
    const std::string kept = row.box ? kReplacementStrength : row.text;
    EXPECT_EQ(model.getText(unit_numbers::编辑框_浓度1), kept) << "strength \"" << row.text << "\"";
  }
}

TEST(ConcentrationCheck, TooStrongShowsErrorThenBoxThenResetsWithNestedRecomputation) {
  JournalingModel model;
  model.create();
  // Drops the entries from creation so the journal starts at the typed strength.
  model.journal.clear();
  model.edit(unit_numbers::编辑框_浓度1, "101");
  const std::string error = CONCENTRATION_ERROR_TEXT;
  // The box is shown while the label already holds the error. Resetting to 95 raises textChanged
  // again, which recomputes inside the handler before the selection is set.
  EXPECT_THAT(
      model.journal,
      ElementsAre(gbkText<"setText 编辑框_浓度1 \"101\"">,
                  gbkText<"event textChanged 编辑框_浓度1">,
                  gbkText<"setText 标签_计算结果 \""> + error + "\"",
                  "showMessageBox \"" + error +
                      gbkText<"\" 16 \"出错啦！\" MainWindow while label \""> + error + "\"",
                  gbkText<"setText 编辑框_浓度1 \"95\"">, gbkText<"event textChanged 编辑框_浓度1">,
                  std::string(gbkText<"setText 标签_计算结果 \"">) + gbkText<kMethod1At95> + "\"",
                  gbkText<"setSelectionLength 编辑框_浓度1 2">));
  const ControlState& strength = *model.control(unit_numbers::编辑框_浓度1);
  EXPECT_EQ(strength.selectionStart, 0u);
  // Two covers all of "95". The selection is set after the nested setText, which zeroes it.
  EXPECT_EQ(strength.selectionLength, 2u);
}

TEST(ConcentrationCheck, TypingDigitByDigitRefusesUntilTheBoxAt101) {
  MemoryWindowModel model;
  model.create();
  model.edit(unit_numbers::编辑框_浓度1, "1");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), CONCENTRATION_ERROR_TEXT);
  model.edit(unit_numbers::编辑框_浓度1, "10");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), CONCENTRATION_ERROR_TEXT);
  EXPECT_TRUE(model.messageBoxes().empty());
  model.edit(unit_numbers::编辑框_浓度1, "101");
  ASSERT_EQ(model.messageBoxes().size(), 1u);
  const MessageBoxRequest& box = model.messageBoxes()[0];
  EXPECT_EQ(box.text, CONCENTRATION_ERROR_TEXT);
  EXPECT_EQ(box.title, gbkText<kErrorBoxTitle>);
  EXPECT_EQ(box.style, 16u);
  EXPECT_EQ(box.owner, unit_numbers::MainWindow);
}

TEST(ConcentrationCheck, VolumeEditsIgnoreARefusedStrength) {
  MemoryWindowModel model;
  model.create();
  model.click(unit_numbers::单选框2);
  model.edit(unit_numbers::编辑框_浓度1, "50");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), CONCENTRATION_ERROR_TEXT);
  // 50 was refused, yet the volume handler recomputes anyway: 500 × 50 / 75 = 333.33, and 333.33 −
  // 500 gives −166.67 of water.
  model.edit(unit_numbers::编辑框_体积1, "500");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果),
            gbkText<"可以得到：333.33 ml的75°酒精，需要添加：-166.67 ml的水">);
}
}  // namespace
