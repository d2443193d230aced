/*
 * Checks the static layout table: lookup of each unit by name, by number and by control id, each
 * unit's order, id and container, the window's settings, the GBK byte texts, and the per-kind
 * settings, including which units take a tab stop.
 */
#include "frontend/main_window_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "charset/gbk_literal.h"

namespace {

TEST(MainWindowLayout, EveryUnitIsFoundByNameAndByNumber) {
  for (const FormUnit& unit : mainWindowLayout().units) {
    EXPECT_EQ(findFormUnit(std::string_view(unit.name)), &unit) << unit.name;
    EXPECT_EQ(findFormUnit(unit.unitNumber), &unit) << unit.name;
    EXPECT_EQ(findFormUnitByControlId(controlIdOf(unit)), &unit) << unit.name;
  }
  // Unknown names and numbers, the window's own name and number (the window is not a form unit),
  // and id 105, which falls between the ids, all find nothing.
  EXPECT_EQ(findFormUnit(std::string_view(gbkText<"标签4">)), nullptr);
  EXPECT_EQ(findFormUnit(std::string_view("MainWindow")), nullptr);
  EXPECT_EQ(findFormUnit(UnitNumber(369175222)), nullptr);
  EXPECT_EQ(findFormUnit(unit_numbers::MainWindow), nullptr);
  EXPECT_EQ(findFormUnitByControlId(105), nullptr);
}

// The identifiers follow from the creation order, the reverse of the unit order.
TEST(MainWindowLayout, OrderIdentifierAndContainerOfEachUnit) {
  struct Row {
    const char* name;
    int order;
    int id;
    const char* container;
  } const rows[] = {
      {gbkText<"标签3">, 1, 220, gbkText<"分组框4">},
      {gbkText<"编辑框_体积2">, 2, 210, gbkText<"分组框4">},
      {gbkText<"标签2">, 3, 200, gbkText<"分组框3">},
      {gbkText<"编辑框_体积1">, 4, 190, gbkText<"分组框3">},
      {gbkText<"编辑框_浓度1">, 5, 180, gbkText<"分组框3">},
      {gbkText<"标签1">, 6, 170, gbkText<"分组框3">},
      {gbkText<"分组框4">, 7, 160, gbkText<"分组框2">},
      {gbkText<"分组框3">, 8, 150, gbkText<"分组框2">},
      {gbkText<"标签_计算结果">, 9, 140, nullptr},
      {gbkText<"分组框2">, 10, 130, nullptr},
      {gbkText<"单选框2">, 11, 120, gbkText<"分组框1">},
      {gbkText<"单选框1">, 12, 110, gbkText<"分组框1">},
      {gbkText<"分组框1">, 13, 100, nullptr},
  };
  // In this table each id is 100 + 10 * (13 - order); for example 标签3 at order 1 gets 100 + 120 =
  // 220.
  for (const Row& row : rows) {
    const FormUnit* unit = findFormUnit(std::string_view(row.name));
    ASSERT_NE(unit, nullptr) << row.name;
    EXPECT_EQ(unitOrder(*unit), row.order) << row.name;
    EXPECT_EQ(controlIdOf(*unit), row.id) << row.name;
    const FormUnit* container = containerOf(*unit);
    EXPECT_EQ(container, row.container ? findFormUnit(std::string_view(row.container)) : nullptr)
        << row.name;
  }
}

TEST(MainWindowLayout, WindowSettings) {
  const WindowSettings& window = mainWindowLayout().window;
  EXPECT_EQ(window.unitNumber, unit_numbers::MainWindow);
  EXPECT_EQ(window.eventSourceNumber, 100728832u);
  EXPECT_EQ(window.width, 535);
  EXPECT_EQ(window.height, 325);
  EXPECT_STREQ(window.title, gbkText<"配置75°酒精——By:Velmora">);
  EXPECT_STREQ(window.iconName, "DEFAULT_ICON");
  EXPECT_TRUE(window.escCloses);
  EXPECT_FALSE(window.maximizeBox);
  EXPECT_TRUE(window.minimizeBox);
  EXPECT_FALSE(window.resizable);
}

// Texts are GBK bytes: each Chinese character and the degree sign take two.
TEST(MainWindowLayout, TextsAreGbkBytes) {
  const std::string method1 = findFormUnit(unit_numbers::单选框1)->text;
  // 53 bytes, since each Chinese character takes two.
  ASSERT_EQ(method1.size(), 53u);
  EXPECT_EQ(method1.substr(0, 5), "     ");
  EXPECT_EQ(method1.substr(5, 2), "\xC5\xE4");  // 配
  // The CR LF pair splits the radio button's caption onto two lines, which its BS_MULTILINE style
  // allows.
  EXPECT_EQ(method1.substr(23, 2), "\r\n");
  EXPECT_EQ(std::string(findFormUnit(unit_numbers::单选框2)->text).substr(19, 2), "\r\n");
  EXPECT_STREQ(findFormUnit(std::string_view(gbkText<"分组框4">))->text,
               "75\xA1\xE3\xB6\xC8\xBE\xC6\xBE\xAB");
}

TEST(MainWindowLayout, KindSettings) {
  const FormUnit& result = *findFormUnit(unit_numbers::标签_计算结果);
  // As a COLORREF with red in the low byte, 0x000000FF is pure red, the kRed the pixel tests look
  // for.
  EXPECT_EQ(result.textColor, 0x000000FFu);
  EXPECT_EQ(result.backgroundColor, kButtonFaceColor);
  EXPECT_EQ(result.horizontalAlignment, HorizontalAlignment::centre);
  EXPECT_TRUE(result.wordWrap);
  EXPECT_STREQ(result.text, "");
  EXPECT_EQ(findFormUnit(unit_numbers::编辑框_浓度1)->maxLength, 4);
  // 0 sets no explicit limit, and the builder test then finds the edit control's default.
  EXPECT_EQ(findFormUnit(unit_numbers::编辑框_体积1)->maxLength, 0);
  EXPECT_EQ(findFormUnit(unit_numbers::编辑框_体积2)->inputMode, InputMode::decimalText);
  EXPECT_TRUE(findFormUnit(unit_numbers::单选框1)->checked);
  EXPECT_FALSE(findFormUnit(unit_numbers::单选框2)->checked);
  for (const FormUnit& unit : mainWindowLayout().units) {
    const bool focusable =
        unit.kind == ControlKind::editBox || unit.kind == ControlKind::radioButton;
    // Exactly the edit boxes and the radio buttons take a tab stop.
    EXPECT_EQ(unit.tabStop, focusable) << unit.name;
    EXPECT_TRUE(unit.visible) << unit.name;
    EXPECT_FALSE(unit.disabled) << unit.name;
    // tabOrder is 0 for every unit.
    EXPECT_EQ(unit.tabOrder, 0) << unit.name;
  }
}

}  // namespace
