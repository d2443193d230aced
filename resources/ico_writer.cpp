/*
 * Encodes one 32-bit image as a single-entry icon file. The file holds a 6-byte header and one
 * 16-byte entry, a 40-byte info header, bottom-up BGRA pixels and a 1-bit AND mask. The entry's
 * offset is a fixed 22 because the image directly follows the directory.
 */
#include "resources/ico_writer.h"

#include <cassert>

namespace {
constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;

// The value is written little-endian, low byte first.
void put(std::vector<unsigned char>& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

std::uint32_t maskStride(int width) {
  // Mask rows are padded to whole 32-bit words, so width 16 gives 4 bytes and width 33 gives 8.
  return static_cast<std::uint32_t>((width + 31) / 32) * 4;
}

void putDirectory(std::vector<unsigned char>& out, int width, int height, std::uint32_t dibSize) {
  put(out, 0, 2);  // reserved
  put(out, 1, 2);  // an icon, not a cursor
  put(out, 1, 2);  // one image
  // A side of 256 is stored as 0 because one byte cannot hold 256.
  put(out, width == 256 ? 0 : width, 1);
  put(out, height == 256 ? 0 : height, 1);
  put(out, 0, 1);   // no palette
  put(out, 0, 1);   // reserved
  put(out, 1, 2);   // planes
  put(out, 32, 2);  // bits per pixel
  put(out, dibSize, 4);
  put(out, kDirectorySize, 4);
}

void putInfoHeader(std::vector<unsigned char>& out, int width, int height, std::uint32_t bits) {
  put(out, kInfoHeaderSize, 4);
  put(out, width, 4);
  put(out, 2 * height, 4);  // the colour bitmap and the AND mask, one above the other
  put(out, 1, 2);
  put(out, 32, 2);
  put(out, 0, 4);  // BI_RGB
  put(out, bits, 4);
  for (int field = 0; field < 4; ++field) put(out, 0, 4);  // resolution and palette: unused
}

void putMask(std::vector<unsigned char>& out, const std::vector<std::uint32_t>& pixels, int width,
             int height) {
  for (int row = height - 1; row >= 0; --row) {
    std::vector<unsigned char> line(maskStride(width), 0);
    for (int x = 0; x < width; ++x) {
      // Each fully transparent pixel sets its mask bit, most significant bit first in each byte.
      if ((pixels[row * width + x] >> 24) == 0) line[x / 8] |= 0x80 >> (x % 8);
    }
    out.insert(out.end(), line.begin(), line.end());
  }
}
}  // namespace

std::vector<unsigned char> encodeIco(const std::vector<std::uint32_t>& pixels, int width,
                                     int height) {
  assert(width >= 1 && width <= 256 && height >= 1 && height <= 256);
  assert(pixels.size() == static_cast<std::size_t>(width) * height);
  // This is the pixel data plus the mask; a 16×16 image gives 1024 + 64 = 1088 bytes.
  const std::uint32_t bits = width * height * 4 + maskStride(width) * height;
  std::vector<unsigned char> out;
  putDirectory(out, width, height, kInfoHeaderSize + bits);
  putInfoHeader(out, width, height, bits);
  // Rows go bottom-up, as the bitmap stores them. Each 0xAARRGGBB value is written little-endian,
  // so it comes out as B, G, R, A.
  for (int row = height - 1; row >= 0; --row) {
    for (int x = 0; x < width; ++x) put(out, pixels[row * width + x], 4);  // B, G, R, A
  }
  putMask(out, pixels, width, height);
  return out;
}
