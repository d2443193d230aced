/*
 * Drives the window handlers through an in-memory model and checks the control states they leave
 * behind. With the journaling subclass it also checks the exact order of writes and of the events
 * those writes raise in turn. Creation puts method 1 in force. Clicking a radio button switches
 * which volume box is enabled and recomputes the label. The last test checks the table that maps a
 * source unit and an event kind to a handler.
 */
#include "logic/handlers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "charset/gbk_literal.h"
#include "logic/tests/journaling_model.h"
#include "logic/tests/result_sentences.h"

using ::testing::ElementsAre;

namespace {
TEST(Handlers, WindowOpensInMethod1WithItsResult) {
  MemoryWindowModel model;
  model.create();
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), gbkText<kMethod1At95>);
  const ControlState& target = *model.control(unit_numbers::编辑框_体积2);
  EXPECT_EQ(target.text, "1000");
  EXPECT_FALSE(target.disabled);
  // The selection covers all of "1000" (start 0, length 4), so the user's first keystroke replaces
  // the default volume.
  EXPECT_EQ(target.selectionStart, 0u);
  EXPECT_EQ(target.selectionLength, 4u);
  // Under method 1 the strong-alcohol volume box is emptied and disabled, so only the target
  // volume box takes input.
  const ControlState& strong = *model.control(unit_numbers::编辑框_体积1);
  EXPECT_EQ(strong.text, "");
  EXPECT_TRUE(strong.disabled);
  EXPECT_TRUE(model.isChecked(unit_numbers::单选框1));
  EXPECT_FALSE(model.isChecked(unit_numbers::单选框2));
  EXPECT_TRUE(model.messageBoxes().empty());
}

TEST(Handlers, Method2SwapsTheVolumeBoxesAndShowsItsResult) {
  MemoryWindowModel model;
  model.create();
  model.click(unit_numbers::单选框2);
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), gbkText<kMethod2At95>);
  EXPECT_EQ(model.control(unit_numbers::编辑框_体积1)->text, "500");
  EXPECT_FALSE(model.control(unit_numbers::编辑框_体积1)->disabled);
  EXPECT_EQ(model.control(unit_numbers::编辑框_体积1)->selectionLength, 3u);
  EXPECT_EQ(model.control(unit_numbers::编辑框_体积2)->text, "");
  EXPECT_TRUE(model.control(unit_numbers::编辑框_体积2)->disabled);
  // edit returns false on a disabled box, so the volume box of the method not in force refuses
  // typing.
  EXPECT_FALSE(model.edit(unit_numbers::编辑框_体积2, "7")) << "a disabled box takes no typing";
}

TEST(Handlers, CreationRunsMethod1StepsWithTheirNestedEvents) {
  JournalingModel model;
  model.create();
  // Writing an edit box raises textChanged at once, nested inside the handler. Writing "1000" into
  // the target box fires its handler, which sets the label before the selection length is set. The
  // label's clear and final rewrite come last.
  EXPECT_THAT(
      model.journal,
      ElementsAre(
          "event created MainWindow", gbkText<"setText 编辑框_体积1 \"\"">,
          gbkText<"event textChanged 编辑框_体积1">, gbkText<"setDisabled 编辑框_体积1 true">,
          gbkText<"setDisabled 编辑框_体积2 false">, gbkText<"setText 编辑框_体积2 \"1000\"">,
          gbkText<"event textChanged 编辑框_体积2">,
          std::string(gbkText<"setText 标签_计算结果 \"">) + gbkText<kMethod1At95> + "\"",
          gbkText<"setSelectionLength 编辑框_体积2 4">, gbkText<"setText 标签_计算结果 \"\"">,
          std::string(gbkText<"setText 标签_计算结果 \"">) + gbkText<kMethod1At95> + "\""));
}

TEST(Handlers, Method2EnablesBeforeWritingAndClearsBeforeDisabling) {
  JournalingModel model;
  model.create();
  model.journal.clear();
  model.click(unit_numbers::单选框2);
  const std::string result =
      std::string(gbkText<"setText 标签_计算结果 \"">) + gbkText<kMethod2At95> + "\"";
  // The result appears twice: once from the nested textChanged handler of 编辑框_体积1, and once from
  // the click handler's own clear-and-rewrite. The textChanged on 编辑框_体积2 writes no label, because
  // its handler acts only under method 1.
  EXPECT_THAT(
      model.journal,
      ElementsAre(
          gbkText<"event clicked 单选框2">, gbkText<"setDisabled 编辑框_体积1 false">,
          gbkText<"setText 编辑框_体积1 \"500\"">, gbkText<"event textChanged 编辑框_体积1">,
          result, gbkText<"setSelectionLength 编辑框_体积1 3">,
          gbkText<"setText 编辑框_体积2 \"\"">, gbkText<"event textChanged 编辑框_体积2">,
          gbkText<"setDisabled 编辑框_体积2 true">, gbkText<"setText 标签_计算结果 \"\"">, result));
}

TEST(Handlers, ClickingTheCheckedMethodAgainRestoresItsDefaultVolume) {
  MemoryWindowModel model;
  model.create();
  // The target volume's textChanged handler recomputes the label as soon as the box is edited.
  ASSERT_TRUE(model.edit(unit_numbers::编辑框_体积2, "500"));
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果),
            gbkText<"需要添加浓度为95的酒精体积是：394.74 ml">);
  // 单选框1 is already checked, yet the click still raises clicked, and the handler writes the
  // default "1000" back.
  model.click(unit_numbers::单选框1);
  EXPECT_EQ(model.getText(unit_numbers::编辑框_体积2), "1000");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果), gbkText<kMethod1At95>);
}

TEST(Handlers, SwitchingBackDiscardsTheVolumeButKeepsTheStrength) {
  MemoryWindowModel model;
  model.create();
  ASSERT_TRUE(model.edit(unit_numbers::编辑框_浓度1, "100"));
  model.click(unit_numbers::单选框2);
  ASSERT_TRUE(model.edit(unit_numbers::编辑框_体积1, "1000"));
  // Switching back clears 编辑框_体积1 and restores 1000, while the strength 100 typed earlier remains:
  // 1000 × 75 / 100 gives the expected 750 ml.
  model.click(unit_numbers::单选框1);
  EXPECT_EQ(model.getText(unit_numbers::编辑框_体积1), "");
  EXPECT_EQ(model.getText(unit_numbers::编辑框_体积2), "1000");
  EXPECT_EQ(model.getText(unit_numbers::编辑框_浓度1), "100");
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果),
            gbkText<"需要添加浓度为100的酒精体积是：750 ml">);
}

TEST(Handlers, VolumeHandlersOnlyActForTheirOwnMethod) {
  JournalingModel model;
  model.create();
  model.journal.clear();
  // The handler is called directly, with no event. The journal stays empty because the handler
  // checks which method is checked before it acts.
  onStrongVolumeChanged(model);  // method 1 is in force
  EXPECT_TRUE(model.journal.empty());
  model.click(unit_numbers::单选框2);
  model.journal.clear();
  onTargetVolumeChanged(model);
  EXPECT_TRUE(model.journal.empty());
}

TEST(Handlers, ClearingTheTargetVolumeNeedsNothing) {
  MemoryWindowModel model;
  model.create();
  // An empty target volume reads as 0, so the label shows 0 ml.
  ASSERT_TRUE(model.edit(unit_numbers::编辑框_体积2, ""));
  EXPECT_EQ(model.getText(unit_numbers::标签_计算结果),
            gbkText<"需要添加浓度为95的酒精体积是：0 ml">);
}

TEST(Handlers, OnlyTheSixEventsAreBound) {
  struct Row {
    UnitNumber source;
    EventKind event;
    Handler expected;
  };
  // Six rows expect a handler. The four rows with nullptr pair a known unit with an event it does
  // not handle. Together with the size check below, this shows no binding exists beyond the six.
  const Row rows[] = {
      {unit_numbers::MainWindow, EventKind::created, onWindowCreated},
      {unit_numbers::单选框1, EventKind::clicked, onMethod1Clicked},
      {unit_numbers::单选框2, EventKind::clicked, onMethod2Clicked},
      {unit_numbers::编辑框_体积1, EventKind::textChanged, onStrongVolumeChanged},
      {unit_numbers::编辑框_体积2, EventKind::textChanged, onTargetVolumeChanged},
      {unit_numbers::编辑框_浓度1, EventKind::textChanged, onConcentrationChanged},
      {unit_numbers::单选框1, EventKind::textChanged, nullptr},
      {unit_numbers::编辑框_浓度1, EventKind::clicked, nullptr},
      {unit_numbers::标签_计算结果, EventKind::textChanged, nullptr},
      {unit_numbers::MainWindow, EventKind::clicked, nullptr},
  };
  for (const Row& row : rows) {
    // The unit name and the numeric event kind identify the row that failed.
    EXPECT_EQ(handlerFor(row.source, row.event), row.expected)
        << JournalingModel::nameOf(row.source) << " event " << static_cast<int>(row.event);
  }
  EXPECT_EQ(eventBindings().size(), 6u);
}
}  // namespace
