/*
 * Checks the in-memory window model on its own. It covers which writes raise events and when,
 * radio-button checking on click, clamping of the selection, unknown units being ignored, and
 * message boxes that are recorded without waiting.
 */
#include "logic/memory_window_model.h"

#include <gtest/gtest.h>

#include "charset/gbk_literal.h"
#include "logic/tests/journaling_model.h"

namespace {
TEST(MemoryWindowModel, WritingAnEditBoxRaisesOneEventAfterTheTextIsInPlace) {
  MemoryWindowModel model;
  std::string seen;
  model.setEventObserver([&](UnitNumber source, EventKind event) {
    if (source == unit_numbers::编辑框_体积1 && event == EventKind::textChanged) {
      // Reading the box inside the observer shows that the text is already stored when textChanged
      // fires.
      seen.append("[").append(model.getText(unit_numbers::编辑框_体积1)).append("]");
    }
  });
  model.setText(unit_numbers::编辑框_体积1, "42");
  model.setText(unit_numbers::编辑框_体积1, "42");  // unchanged text
  model.setDisabled(unit_numbers::编辑框_体积1, true);
  model.setText(unit_numbers::编辑框_体积1, "7");  // disabled box
  // "[42][42][7]": an unchanged text and a disabled box still raise one event per write.
  EXPECT_EQ(seen, "[42][42][7]");
}

TEST(MemoryWindowModel, WritingALabelRaisesNothing) {
  int events = 0;
  MemoryWindowModel model;
  model.setEventObserver([&](UnitNumber, EventKind) { ++events; });
  model.setText(unit_numbers::标签_计算结果, "x");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), "x");
  EXPECT_EQ(events, 0);
}

TEST(MemoryWindowModel, ClickChecksOneRadioButtonAndRaisesClickedEvenWhenChecked) {
  JournalingModel model;
  model.click(unit_numbers::单选框1);
  model.click(unit_numbers::单选框2);
  EXPECT_TRUE(model.isChecked(unit_numbers::单选框2));
  EXPECT_FALSE(model.isChecked(unit_numbers::单选框1));
  EXPECT_EQ(model.journal.front(), gbkText<"event clicked 单选框1">);
}

TEST(MemoryWindowModel, SelectionIsClampedToTheText) {
  MemoryWindowModel model;
  model.setText(unit_numbers::编辑框_浓度1, "95");
  model.setSelectionLength(unit_numbers::编辑框_浓度1, 99);
  // Asking for 99 on the text "95" gives 2, because the length is clamped to the text's byte
  // count.
  EXPECT_EQ(model.control(unit_numbers::编辑框_浓度1)->selectionLength, 2u);
}

TEST(MemoryWindowModel, UnknownUnitsHaveNoCounterpart) {
  MemoryWindowModel model;
  // Every write to a unit outside the known ones is ignored, and every read gives empty text,
  // false or nullptr.
  const UnitNumber stranger = 12345;
  model.setText(stranger, "x");
  model.setDisabled(stranger, true);
  model.setSelectionLength(stranger, 1);
  model.click(stranger);
  EXPECT_EQ(model.getText(stranger), "");
  EXPECT_FALSE(model.isChecked(stranger));
  EXPECT_EQ(model.control(stranger), nullptr);
  // isChecked is false for a known unit that is not a radio button.
  EXPECT_FALSE(model.isChecked(unit_numbers::编辑框_浓度1)) << "an edit box is no radio button";
}

TEST(MemoryWindowModel, MessageBoxIsRecordedAndReturnsAtOnce) {
  MemoryWindowModel model;
  // Returns kMessageBoxOk immediately, and the box's text, style, title and owner stay available
  // in messageBoxes().
  EXPECT_EQ(model.showMessageBox("t", 16, "c", unit_numbers::MainWindow), kMessageBoxOk);
  ASSERT_EQ(model.messageBoxes().size(), 1u);
  EXPECT_EQ(model.messageBoxes()[0].title, "c");
}
}  // namespace
