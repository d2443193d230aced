#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "logic/units.h"

enum class ControlKind { editBox, groupBox, label, radioButton };
enum class BoundEvent { none, created, clicked, textChanged };

// The stored colour that stands for the system button-face colour; never a real colour.
inline constexpr std::uint32_t buttonFaceColor = 0xFF000000;
// Input mode of an edit box that takes decimal text.
inline constexpr int decimalTextInput = 4;

// One control of the window. Left and top count from the parent's client area; the fields after
// `event` are the settings of the control's kind and keep their defaults for the other kinds.
struct FormUnit {
  const char* name;  // GBK, unique in the window.
  ControlKind kind;
  UnitNumber unitNumber;
  const char* parent;  // "MainWindow" or the name of a group box.
  int left, top, width, height;
  const char* text;  // GBK, shown at load.
  bool visible, disabled, tabStop;
  int tabOrder;
  BoundEvent event;
  std::uint32_t textColor = 0x00000000;
  std::uint32_t backgroundColor = buttonFaceColor;
  int horizontalAlignment = 0;  // 0 left, 1 centre, 2 right.
  int verticalAlignment = 0;    // 0 top, 1 centre, 2 bottom.
  bool wordWrap = false;
  int effect = 0;        // 0 none, 1 and 2 white relief, 3 black shadow.
  int inputMode = 0;     // Edit boxes.
  int maxLength = 0;     // Edit boxes; 0 means no limit of its own.
  bool checked = false;  // Radio buttons.
};

struct WindowSettings {
  const char* name;   // "MainWindow"
  const char* title;  // GBK
  UnitNumber unitNumber;
  UnitNumber eventSourceNumber;  // The window's own number as the source of its created event.
  int width, height;             // Outer size.
  int storedLeft, storedTop;     // Not used: the window starts centred on the screen.
  bool resizable, minimizeBox, maximizeBox, movable;
  std::uint32_t backgroundColor;
  const char* iconName;
  bool taskbarButton, alwaysOnTop, visible;
  bool escCloses, enterMovesFocus, f1OpensHelp, dragAnywhere;
  BoundEvent event;
};

inline constexpr int formUnitCount = 13;

struct MainWindowLayout {
  WindowSettings window;
  std::array<FormUnit, formUnitCount> units;  // In unit order.
};

const MainWindowLayout& mainWindowLayout();

// Lookups return null for names and numbers that are not in the layout.
const FormUnit* findFormUnit(std::string_view name);
const FormUnit* findFormUnit(UnitNumber unitNumber);
const FormUnit* findFormUnitByControlId(int controlId);

// 1 for the first entry of the layout, 13 for the last.
int unitOrder(const FormUnit& unit);
// The native control identifier: 100 for the first control created (the last in unit order),
// 10 more for each further one.
int controlIdOf(const FormUnit& unit);
// The group box that contains the unit, or null when its parent is the window.
const FormUnit* containerOf(const FormUnit& unit);
