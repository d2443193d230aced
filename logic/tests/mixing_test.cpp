#include "logic/mixing.h"

#include <gtest/gtest.h>

#include "charset/gbk_literal.h"
#include "logic/memory_window_model.h"

namespace {
struct MixRow {
  int method;
  const char* volume;
  const char* strength;
  const char* label;
};

// Each row is what a user does: pick the method, type the strength, then the volume.
const MixRow kRows[] = {
    // Worked values.
    {1, "1000", "95", gbkText<"需要添加浓度为95的酒精体积是：789.47 ml">},
    {1, "500", "95", gbkText<"需要添加浓度为95的酒精体积是：394.74 ml">},
    {1, "1000", "100", gbkText<"需要添加浓度为100的酒精体积是：750 ml">},
    {1, "1", "95", gbkText<"需要添加浓度为95的酒精体积是：0.79 ml">},
    {2, "500", "95", gbkText<"可以得到：633.33 ml的75°酒精，需要添加：133.33 ml的水">},
    {2, "1000", "95", gbkText<"可以得到：1266.67 ml的75°酒精，需要添加：266.67 ml的水">},
    {2, "1000", "75", gbkText<"可以得到：1000 ml的75°酒精，需要添加：0 ml的水">},
    {2, "123.456", "97.5", gbkText<"可以得到：160.49 ml的75°酒精，需要添加：37.034 ml的水">},
    // Empty and negative volumes are computed like any other.
    {2, "", "95", gbkText<"可以得到：0 ml的75°酒精，需要添加：0 ml的水">},
    {2, "-500", "95", gbkText<"可以得到：-633.33 ml的75°酒精，需要添加：-133.33 ml的水">},
    {1, "1.2.3", "95", gbkText<"需要添加浓度为95的酒精体积是：0.95 ml">},
    // A refused strength stays in the box and is used by later volume edits.
    {2, "500", "50", gbkText<"可以得到：333.33 ml的75°酒精，需要添加：-166.67 ml的水">},
    {2, "500", "", gbkText<"可以得到：0 ml的75°酒精，需要添加：-500 ml的水">},
    // Dividing by a zero strength is carried on, never trapped.
    {1, "1000", "", gbkText<"需要添加浓度为的酒精体积是：1.#INF ml">},
    {1, "0", "", gbkText<"需要添加浓度为的酒精体积是：1.#QNAN ml">},
    {1, "", "", gbkText<"需要添加浓度为的酒精体积是：1.#QNAN ml">},
    {1, "-5", "", gbkText<"需要添加浓度为的酒精体积是：-1.#INF ml">},
    {1, "1000", "0", gbkText<"需要添加浓度为0的酒精体积是：1.#INF ml">},
    // Beyond the single range, and large enough for the exponent form.
    {2, "1e39", "95", gbkText<"可以得到：1.#INF ml的75°酒精，需要添加：1.#QNAN ml的水">},
    {1, "2000000", "95", gbkText<"需要添加浓度为95的酒精体积是：1.57895e+006 ml">},
};

TEST(Mixing, LabelShowsTheSentenceForEachInput) {
  for (const MixRow& row : kRows) {
    MemoryWindowModel model;
    model.create();
    if (row.method == 2) model.click(unit_numbers::单选框2);
    model.edit(unit_numbers::编辑框_浓度1, row.strength);
    const UnitNumber volumeBox =
        row.method == 1 ? unit_numbers::编辑框_体积2 : unit_numbers::编辑框_体积1;
    ASSERT_TRUE(model.edit(volumeBox, row.volume));
    EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), row.label)
        << "method " << row.method << ", volume \"" << row.volume << "\", strength \""
        << row.strength << "\"";
  }
}

TEST(Mixing, CalculationsReadTheBoxesAndWriteOnlyTheLabel) {
  MemoryWindowModel model;
  model.setText(unit_numbers::编辑框_浓度1, "80");
  model.setText(unit_numbers::编辑框_体积1, "400");
  model.setText(unit_numbers::编辑框_体积2, "800");
  computeStrongAlcoholNeeded(model);
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果),
            gbkText<"需要添加浓度为80的酒精体积是：750 ml">);
  computeWaterNeeded(model);
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果),
            gbkText<"可以得到：426.67 ml的75°酒精，需要添加：26.67 ml的水">);
  EXPECT_EQ(model.getText(unit_numbers::编辑框_体积1), "400");
  EXPECT_EQ(model.getText(unit_numbers::编辑框_体积2), "800");
}
}  // namespace
