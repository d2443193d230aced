/*
 * Turns a rectangle of a framebuffer into an 8-bit RGB PNG file through libpng, one row at a time.
 * The rectangle is first cut to the picture, and a libpng error jumps back to the setjmp in
 * writePng, which frees the libpng structures and returns false; the file is closed by its
 * unique_ptr on every return.
 */
#include "platform/pixels/png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace platform {
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// Unpacks 0x00RRGGBB into the R, G, B byte order of a PNG_COLOR_TYPE_RGB row; the png_byte cast
// keeps only the low byte of each shift.
std::vector<png_byte> rgbRow(const Framebuffer& picture, const RECT& area, int y) {
  std::vector<png_byte> row;
  row.reserve(std::size_t(area.right - area.left) * 3);
  for (int x = area.left; x < area.right; ++x) {
    const std::uint32_t pixel = picture.pixel(x, y);
    row.push_back(png_byte(pixel >> 16));
    row.push_back(png_byte(pixel >> 8));
    row.push_back(png_byte(pixel));
  }
  return row;
}

// A picture that cannot be written is told by the result: libpng's own words on standard error
// would come as a second message beside the caller's.
[[noreturn]] void failQuietly(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

}  // namespace

bool writePng(const std::string& path, const Framebuffer& picture, const RECT& wanted) {
  const RECT area = intersection(wanted, picture.bounds());
  if (rectIsEmpty(area)) return false;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) return false;
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  // setjmp returns nonzero here when failQuietly later jumps back from inside a libpng call.
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(area.right - area.left), png_uint_32(area.bottom - area.top),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = area.top; y < area.bottom; ++y) {
    std::vector<png_byte> row = rgbRow(picture, area, y);
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // Data still held in the stdio buffer is only written here, so a failed write shows up in this
  // result.
  return std::fflush(file.get()) == 0;
}

}  // namespace platform
