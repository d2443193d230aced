#pragma once

#include <cstdint>
#include <vector>

// The side of the program's icon image in pixels.
inline constexpr int kFlaskPictureSide = 221;

// Draws the program's icon, a glass conical flask with graduation marks, its lower part filled
// with yellow liquid, on a transparent background. Returns side × side straight-alpha
// 0xAARRGGBB pixels, row by row from the top.
std::vector<std::uint32_t> drawFlaskPicture(int side);
