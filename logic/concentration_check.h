#pragma once

#include "charset/gbk_literal.h"
#include "logic/window_model.h"

// The error text keeps the name the program's design gives it.
inline constexpr const auto& CONCENTRATION_ERROR_TEXT = gbkText<"高浓度酒精度应在75-100之间">;
inline constexpr const auto& kConcentrationErrorTitle = gbkText<"出错啦！">;
// MB_OK | MB_ICONERROR: an error icon and a single OK button.
inline constexpr unsigned kConcentrationErrorStyle = 16;
inline constexpr char kReplacementStrength[] = "95";

// The handler of 编辑框_浓度1's text-changed event: refuses a strength outside 75 to 100
// degrees, and recomputes with the method in force otherwise. A too-strong strength is also
// reported in a message box and replaced by the replacement strength.
void onConcentrationChanged(WindowModel& model);
