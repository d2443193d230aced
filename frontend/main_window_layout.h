#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "logic/unit_numbers.h"

enum class ControlKind { editBox, groupBox, label, radioButton };
enum class HorizontalAlignment { left, centre, right };
enum class VerticalAlignment { top, centre, bottom };
// The labels' text effects: a white copy one pixel below right of the text, the text one pixel
// below right of a white copy, or a black copy two pixels below right.
enum class TextEffect { none, whiteBelow, whiteAbove, blackShadow };
// What an edit box lets the user type; decimal text is digits, "-" and ".".
enum class InputMode { anyText = 0, decimalText = 4 };

// The stored colour that stands for the system button-face colour; never a real colour.
inline constexpr std::uint32_t kButtonFaceColor = 0xFF000000;

// One control of the window. Left and top count from the parent's client area. The fields after
// `tabOrder` are the settings of the control's kind; the other kinds keep their defaults.
struct FormUnit {
  const char* name = "";  // GBK, unique in the window.
  ControlKind kind = ControlKind::label;
  UnitNumber unitNumber = 0;
  const char* parent = "";  // The window's name or the name of a group box.
  int left = 0, top = 0, width = 0, height = 0;
  const char* text = "";  // GBK, shown at load.
  bool visible = true;
  bool disabled = false;
  bool tabStop = false;
  int tabOrder = 0;
  std::uint32_t textColor = 0x00000000;  // Labels.
  // Labels paint with it; the edit boxes' white is what their colour query answers.
  std::uint32_t backgroundColor = kButtonFaceColor;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::left;
  VerticalAlignment verticalAlignment = VerticalAlignment::top;  // Labels and radio buttons.
  bool wordWrap = false;                                         // Labels and radio buttons.
  TextEffect effect = TextEffect::none;                          // Labels.
  InputMode inputMode = InputMode::anyText;                      // Edit boxes.
  int maxLength = 0;     // Edit boxes; 0 means no limit of their own.
  bool checked = false;  // Radio buttons.
};

// The window's own settings. It is centred on the screen; its border is fixed unless resizable.
struct WindowSettings {
  const char* name = "";   // What the controls in the window name as their parent.
  const char* title = "";  // GBK
  UnitNumber unitNumber = 0;
  UnitNumber eventSourceNumber = 0;  // The window's number as the source of its own events.
  int width = 0, height = 0;         // Outer size.
  bool resizable = false, minimizeBox = false, maximizeBox = false;
  bool taskbarButton = true, alwaysOnTop = false;
  std::uint32_t backgroundColor = kButtonFaceColor;
  const char* iconName = "";
  bool visible = true;  // Shown once its created event has run.
  bool escCloses = false;
};

inline constexpr int kFormUnitCount = 13;

struct MainWindowLayout {
  WindowSettings window;
  std::array<FormUnit, kFormUnitCount> units;  // In unit order.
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
