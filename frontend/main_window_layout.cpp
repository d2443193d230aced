/*
 * Holds the one constant layout of the main window and its thirteen controls, and answers every
 * lookup by scanning that array in order. A unit's order comes from its position in the array, and
 * its control id comes from that order, so moving an entry changes both. The helpers editBox and
 * radioButton stamp a kind's settings onto a designated-initializer entry. containerOf tells
 * window-parented units from group-box-parented ones by the parent's name alone.
 */
#include "frontend/main_window_layout.h"

#include <cstring>

#include "charset/gbk_literal.h"

namespace {

// The same string names the window and is the parent of its top-level controls; containerOf
// compares the contents with strcmp, so an equal string elsewhere would match too.
constexpr const char* kWindowName = "MainWindow";

// Edit boxes: black decimal text centred on white, tab stops. The control itself centres its
// line vertically.
constexpr FormUnit editBox(FormUnit unit) {
  // These assignments come after the caller's initializer, so they overwrite whatever an entry set
  // for these fields; an entry cannot opt out of tab stops or decimal input through this helper.
  unit.kind = ControlKind::editBox;
  unit.tabStop = true;
  // White as a plain colour value, not kButtonFaceColor, so it is the colour the edit boxes'
  // colour query is meant to answer.
  unit.backgroundColor = 0x00FFFFFF;
  unit.horizontalAlignment = HorizontalAlignment::centre;
  unit.inputMode = InputMode::decimalText;
  return unit;
}

// Radio buttons: left-aligned text that may break into lines, vertically centred, tab stops.
constexpr FormUnit radioButton(FormUnit unit) {
  // Like editBox, this overwrites the entry's kind, tab stop, vertical alignment and wrapping; the
  // entry only supplies name, position, text and checked.
  unit.kind = ControlKind::radioButton;
  unit.tabStop = true;
  unit.verticalAlignment = VerticalAlignment::centre;
  unit.wordWrap = true;
  return unit;
}

// The row order is the unit order, and it decides more than it seems: the controls are created
// in reverse row order and numbered by it (the last row gets control id 100, each row above it
// 10 more), siblings are stacked top to bottom in row order, and among equal tab orders the later
// row comes first in the focus order. Insert or move a row only with all of that in mind.
const MainWindowLayout kLayout{
    .window =
        {
            .name = kWindowName,
            .title = gbkText<"配置75°酒精——By:Velmora">,
            .unitNumber = unit_numbers::MainWindow,
            .eventSourceNumber = 100728832,
            .width = 535,
            .height = 325,
            .resizable = false,
            .minimizeBox = true,
            .maximizeBox = false,
            .taskbarButton = true,
            .alwaysOnTop = false,
            .backgroundColor = kButtonFaceColor,
            .iconName = "DEFAULT_ICON",
            .visible = true,
            .escCloses = true,
        },
    .units = {{
        {.name = gbkText<"标签3">,
         .kind = ControlKind::label,
         .unitNumber = 369175237,
         .parent = gbkText<"分组框4">,
         .left = 15,
         .top = 35,
         .width = 78,
         .height = 24,
         .text = gbkText<"酒精体积(ml)">,
         .verticalAlignment = VerticalAlignment::centre},
        editBox({.name = gbkText<"编辑框_体积2">,
                 .unitNumber = unit_numbers::编辑框_体积2,
                 .parent = gbkText<"分组框4">,
                 .left = 101,
                 .top = 37,
                 .width = 58,
                 .height = 20,
                 .text = "1000"}),
        {.name = gbkText<"标签2">,
         .kind = ControlKind::label,
         .unitNumber = 369175235,
         .parent = gbkText<"分组框3">,
         .left = 16,
         .top = 48,
         .width = 78,
         .height = 24,
         .text = gbkText<"酒精体积(ml)">,
         .verticalAlignment = VerticalAlignment::centre},
        editBox({.name = gbkText<"编辑框_体积1">,
                 .unitNumber = unit_numbers::编辑框_体积1,
                 .parent = gbkText<"分组框3">,
                 .left = 102,
                 .top = 50,
                 .width = 58,
                 .height = 20,
                 .text = "1000"}),
        editBox({.name = gbkText<"编辑框_浓度1">,
                 .unitNumber = unit_numbers::编辑框_浓度1,
                 .parent = gbkText<"分组框3">,
                 .left = 101,
                 .top = 26,
                 .width = 58,
                 .height = 20,
                 .text = "95",
                 .maxLength = 4}),
        {.name = gbkText<"标签1">,
         .kind = ControlKind::label,
         .unitNumber = 369175225,
         .parent = gbkText<"分组框3">,
         .left = 15,
         .top = 24,
         .width = 78,
         .height = 24,
         .text = gbkText<"酒精浓度(°)">,
         .verticalAlignment = VerticalAlignment::centre},
        {.name = gbkText<"分组框4">,
         .kind = ControlKind::groupBox,
         .unitNumber = 369175224,
         .parent = gbkText<"分组框2">,
         .left = 248,
         .top = 24,
         .width = 203,
         .height = 88,
         .text = gbkText<"75°度酒精">},
        {.name = gbkText<"分组框3">,
         .kind = ControlKind::groupBox,
         .unitNumber = 369175223,
         .parent = gbkText<"分组框2">,
         .left = 24,
         .top = 24,
         .width = 203,
         .height = 88,
         .text = gbkText<"高浓度酒精">},
        {.name = gbkText<"标签_计算结果">,
         .kind = ControlKind::label,
         .unitNumber = unit_numbers::标签_计算结果,
         .parent = kWindowName,
         .left = 32,
         .top = 248,
         .width = 472,
         .height = 40,
         .text = "",
         .textColor = 0x000000FF,
         .horizontalAlignment = HorizontalAlignment::centre,
         .verticalAlignment = VerticalAlignment::centre,
         .wordWrap = true},
        {.name = gbkText<"分组框2">,
         .kind = ControlKind::groupBox,
         .unitNumber = 369175219,
         .parent = kWindowName,
         .left = 32,
         .top = 104,
         .width = 472,
         .height = 128,
         .text = gbkText<"初始数据">},
        radioButton({.name = gbkText<"单选框2">,
                     .unitNumber = unit_numbers::单选框2,
                     .parent = gbkText<"分组框1">,
                     .left = 272,
                     .top = 26,
                     .width = 152,
                     .height = 30,
                     .text = gbkText<" 给定高浓度酒精的量\r\n计算需要添加的水的量">}),
        radioButton({.name = gbkText<"单选框1">,
                     .unitNumber = unit_numbers::单选框1,
                     .parent = gbkText<"分组框1">,
                     .left = 48,
                     .top = 26,
                     .width = 200,
                     .height = 30,
                     .text = gbkText<"     配置定量的75°酒精\r\n计算需要添加的高浓度酒精的量">,
                     .checked = true}),
        {.name = gbkText<"分组框1">,
         .kind = ControlKind::groupBox,
         .unitNumber = 369175215,
         .parent = kWindowName,
         .left = 32,
         .top = 24,
         .width = 472,
         .height = 72,
         .text = gbkText<"配置方法选择">},
    }},
};

}  // namespace

// Returns the same static object on every call, so references and pointers into it stay valid for
// the whole run.
const MainWindowLayout& mainWindowLayout() {
  return kLayout;
}

// Compares bytes, so the name must be given in the same GBK encoding as the stored names; names
// are unique, so the first match is the only one.
const FormUnit* findFormUnit(std::string_view name) {
  for (const FormUnit& unit : kLayout.units) {
    if (name == unit.name) return &unit;
  }
  return nullptr;
}

// The window's own unit number is not among the units, so it gives null here.
const FormUnit* findFormUnit(UnitNumber unitNumber) {
  for (const FormUnit& unit : kLayout.units) {
    if (unit.unitNumber == unitNumber) return &unit;
  }
  return nullptr;
}

// Recomputes each unit's id on every probe. For example, 220 finds the first unit and 100 the
// last; a value outside 100 to 220, or not a multiple of 10, finds nothing.
const FormUnit* findFormUnitByControlId(int controlId) {
  for (const FormUnit& unit : kLayout.units) {
    if (controlIdOf(unit) == controlId) return &unit;
  }
  return nullptr;
}

// Pointer difference from the array's start plus one, e.g. units[0] gives 1 and units[12] gives
// 13. Only a reference into kLayout.units gives a meaningful order, such as one from
// mainWindowLayout() or a lookup; a copied FormUnit does not.
int unitOrder(const FormUnit& unit) {
  return int(&unit - kLayout.units.data()) + 1;
}

// Order 13 gives 100 + 10 × 0 = 100, order 9 (分组框2) gives 100 + 10 × 4 = 140, and order 1 gives
// 100 + 10 × 12 = 220.
int controlIdOf(const FormUnit& unit) {
  return 100 + 10 * (kFormUnitCount - unitOrder(unit));
}

// Null has two causes here: a parent that is the window, or a parent name that matches no unit.
const FormUnit* containerOf(const FormUnit& unit) {
  return std::strcmp(unit.parent, kLayout.window.name) == 0 ? nullptr : findFormUnit(unit.parent);
}
