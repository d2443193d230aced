#pragma once

#include <cstdint>
#include <vector>

// Encodes one straight-alpha 0xAARRGGBB image (rows from the top) as an icon file holding a
// single 32-bit BI_RGB DIB: a BITMAPINFOHEADER of doubled height, the BGRA rows bottom-up and
// the 1-bit AND mask. Width and height must be 1 to 256.
std::vector<unsigned char> encodeIco(const std::vector<std::uint32_t>& pixels, int width,
                                     int height);
