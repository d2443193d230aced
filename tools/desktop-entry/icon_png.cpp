// icon-png: writes one size of an icon file as a PNG with its alpha channel, through the same
// decoder the program uses, so the desktop's menu shows the picture the window shows.
//
// Usage: icon-png ICON_FILE SIDE PNG_FILE
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "resources/icon_image.h"

namespace {

std::vector<unsigned char> readFile(const char* path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The decoder's 0xAARRGGBB pixels as the RGBA bytes that PNG stores.
std::vector<unsigned char> rgbaBytes(const std::vector<std::uint32_t>& pixels) {
  std::vector<unsigned char> bytes;
  bytes.reserve(pixels.size() * 4);
  for (const std::uint32_t pixel : pixels) {
    bytes.push_back(static_cast<unsigned char>(pixel >> 16));
    bytes.push_back(static_cast<unsigned char>(pixel >> 8));
    bytes.push_back(static_cast<unsigned char>(pixel));
    bytes.push_back(static_cast<unsigned char>(pixel >> 24));
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: icon-png ICON_FILE SIDE PNG_FILE\n");
    return 2;
  }
  const std::vector<unsigned char> icon = readFile(argv[1]);
  const int side = std::atoi(argv[2]);
  std::vector<std::uint32_t> pixels;
  if (!decodeIconImage(icon.data(), icon.size(), side, side, pixels)) {
    std::fprintf(stderr, "icon-png: cannot decode %s at %d x %d\n", argv[1], side, side);
    return 1;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = png_uint_32(side);
  image.height = png_uint_32(side);
  image.format = PNG_FORMAT_RGBA;
  const std::vector<unsigned char> bytes = rgbaBytes(pixels);
  if (png_image_write_to_file(&image, argv[3], 0, bytes.data(), 0, nullptr) == 0) {
    std::fprintf(stderr, "icon-png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
