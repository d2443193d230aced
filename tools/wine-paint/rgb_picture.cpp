/*
 * Decodes a PNG file into packed three-byte RGB pixels; any failure to open or decode returns an
 * empty picture with zero width and height.
 */
#include "tools/wine-paint/rgb_picture.h"

#include <png.h>

RgbPicture readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  RgbPicture picture;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.bytes.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 packs rows tightly, which matches the indexing in at().
  if (!png_image_finish_read(&image, nullptr, picture.bytes.data(), 0, nullptr)) {
    return RgbPicture{};
  }
  picture.width = int(image.width);
  picture.height = int(image.height);
  return picture;
}
