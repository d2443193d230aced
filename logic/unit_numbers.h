#pragma once

#include <cstdint>

// The unit numbers by which the window model knows the window and the controls the handlers use.
// The names are the layout's own.
using UnitNumber = std::uint32_t;

namespace unit_numbers {
inline constexpr UnitNumber MainWindow = 1375797249;
inline constexpr UnitNumber 单选框1 = 369175216;
inline constexpr UnitNumber 单选框2 = 369175217;
inline constexpr UnitNumber 编辑框_浓度1 = 369175226;
inline constexpr UnitNumber 编辑框_体积1 = 369175236;
inline constexpr UnitNumber 编辑框_体积2 = 369175238;
inline constexpr UnitNumber 标签_计算结果 = 369175221;
}  // namespace unit_numbers
