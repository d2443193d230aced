#include "frontend/main_window_layout.h"

#include <cstring>

#include "charset/gbk_literal.h"

namespace {

constexpr const char* window = "MainWindow";

struct Place {
  const char* parent;
  int left, top, width, height;
};

// Short constructors for the kinds, so each row of the table below reads as one control.
constexpr FormUnit labelUnit(const char* name, UnitNumber number, Place place, const char* text) {
  FormUnit unit{name,        ControlKind::label, number, place.parent, place.left, place.top,
                place.width, place.height,       text,   true,         false,      false,
                0,           BoundEvent::none};
  unit.verticalAlignment = 1;
  return unit;
}

constexpr FormUnit editBoxUnit(const char* name, UnitNumber number, Place place, const char* text,
                               int maxLength) {
  FormUnit unit{name,        ControlKind::editBox,   number, place.parent, place.left, place.top,
                place.width, place.height,           text,   true,         false,      true,
                0,           BoundEvent::textChanged};
  unit.backgroundColor = 0x00FFFFFF;
  unit.horizontalAlignment = 1;
  unit.verticalAlignment = 1;
  unit.inputMode = decimalTextInput;
  unit.maxLength = maxLength;
  return unit;
}

constexpr FormUnit groupBoxUnit(const char* name, UnitNumber number, Place place,
                                const char* text) {
  return {name,        ControlKind::groupBox, number, place.parent, place.left, place.top,
          place.width, place.height,          text,   true,         false,      false,
          0,           BoundEvent::none};
}

constexpr FormUnit radioButtonUnit(const char* name, UnitNumber number, Place place,
                                   const char* text, bool checked) {
  FormUnit unit{name,        ControlKind::radioButton,
                number,      place.parent,
                place.left,  place.top,
                place.width, place.height,
                text,        true,
                false,       true,
                0,           BoundEvent::clicked};
  unit.verticalAlignment = 1;
  unit.checked = checked;
  return unit;
}

constexpr FormUnit resultLabelUnit() {
  FormUnit unit =
      labelUnit(gbkText<"标签_计算结果">, units::标签_计算结果, {window, 32, 248, 472, 40}, "");
  unit.textColor = 0x000000FF;
  unit.horizontalAlignment = 1;
  unit.verticalAlignment = 1;
  unit.wordWrap = true;
  return unit;
}

const MainWindowLayout layout{
    {window,
     gbkText<"配置75°酒精——By:Velmora">,
     units::MainWindow,
     100728832,
     535,
     325,
     50,
     50,
     false,
     true,
     false,
     true,
     buttonFaceColor,
     "DEFAULT_ICON",
     true,
     false,
     true,
     true,
     false,
     false,
     false,
     BoundEvent::created},
    {{
        labelUnit(gbkText<"标签3">, 369175237, {gbkText<"分组框4">, 15, 35, 78, 24},
                  gbkText<"酒精体积(ml)">),
        editBoxUnit(gbkText<"编辑框_体积2">, units::编辑框_体积2,
                    {gbkText<"分组框4">, 101, 37, 58, 20}, "1000", 0),
        labelUnit(gbkText<"标签2">, 369175235, {gbkText<"分组框3">, 16, 48, 78, 24},
                  gbkText<"酒精体积(ml)">),
        editBoxUnit(gbkText<"编辑框_体积1">, units::编辑框_体积1,
                    {gbkText<"分组框3">, 102, 50, 58, 20}, "1000", 0),
        editBoxUnit(gbkText<"编辑框_浓度1">, units::编辑框_浓度1,
                    {gbkText<"分组框3">, 101, 26, 58, 20}, "95", 4),
        labelUnit(gbkText<"标签1">, 369175225, {gbkText<"分组框3">, 15, 24, 78, 24},
                  gbkText<"酒精浓度(°)">),
        groupBoxUnit(gbkText<"分组框4">, 369175224, {gbkText<"分组框2">, 248, 24, 203, 88},
                     gbkText<"75°度酒精">),
        groupBoxUnit(gbkText<"分组框3">, 369175223, {gbkText<"分组框2">, 24, 24, 203, 88},
                     gbkText<"高浓度酒精">),
        resultLabelUnit(),
        groupBoxUnit(gbkText<"分组框2">, 369175219, {window, 32, 104, 472, 128},
                     gbkText<"初始数据">),
        radioButtonUnit(gbkText<"单选框2">, units::单选框2, {gbkText<"分组框1">, 272, 26, 152, 30},
                        gbkText<" 给定高浓度酒精的量\r\n计算需要添加的水的量">, false),
        radioButtonUnit(gbkText<"单选框1">, units::单选框1, {gbkText<"分组框1">, 48, 26, 200, 30},
                        gbkText<"     配置定量的75°酒精\r\n计算需要添加的高浓度酒精的量">, true),
        groupBoxUnit(gbkText<"分组框1">, 369175215, {window, 32, 24, 472, 72},
                     gbkText<"配置方法选择">),
    }},
};

}  // namespace

const MainWindowLayout& mainWindowLayout() {
  return layout;
}

const FormUnit* findFormUnit(std::string_view name) {
  for (const FormUnit& unit : layout.units) {
    if (name == unit.name) return &unit;
  }
  return nullptr;
}

const FormUnit* findFormUnit(UnitNumber unitNumber) {
  for (const FormUnit& unit : layout.units) {
    if (unit.unitNumber == unitNumber) return &unit;
  }
  return nullptr;
}

const FormUnit* findFormUnitByControlId(int controlId) {
  for (const FormUnit& unit : layout.units) {
    if (controlIdOf(unit) == controlId) return &unit;
  }
  return nullptr;
}

int unitOrder(const FormUnit& unit) {
  return int(&unit - layout.units.data()) + 1;
}

int controlIdOf(const FormUnit& unit) {
  return 100 + 10 * (formUnitCount - unitOrder(unit));
}

const FormUnit* containerOf(const FormUnit& unit) {
  return std::strcmp(unit.parent, window) == 0 ? nullptr : findFormUnit(unit.parent);
}
