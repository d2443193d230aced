#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The largest width or height decodeIconImage produces; larger requests are refused.
inline constexpr int kIconImageMaxSide = 1024;

// Decodes an icon file (.ico) held in memory and scales its best image to width × height.
//
// The best image is the smallest one at least as large as the request, or else the largest.
// Images must be 32-bit BI_RGB DIBs (the XOR bitmap of doubled height followed by the 1-bit AND
// mask); an image whose alpha bytes are all zero takes its transparency from the AND mask.
// Scaling averages the covered source area in premultiplied alpha, so transparent pixels do not
// bleed their colour into the edges.
//
// On success pixels holds width × height straight-alpha 0xAARRGGBB values, row by row from the
// top. Malformed or unsupported input (PNG images, other bit depths) returns false and leaves
// pixels empty.
bool decodeIconImage(const unsigned char* bytes, std::size_t size, int width, int height,
                     std::vector<std::uint32_t>& pixels);
// Whether decodeIconImage would succeed, found without decoding or scaling any pixel.
bool canDecodeIconImage(const unsigned char* bytes, std::size_t size, int width, int height);
