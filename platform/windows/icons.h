#pragma once

#include <cstdint>
#include <vector>

#include <windows.h>

namespace platform {

// The picture of an icon, for a host that shows it outside the screen: straight-alpha
// 0xAARRGGBB pixels, top row first. False for an unknown handle or an empty icon.
bool copyIconPixels(HICON icon, int& width, int& height, std::vector<std::uint32_t>& pixels);

}  // namespace platform
