// Draws the program's icon and writes it as default_icon.ico, together with a preview PNG that
// shows the image at full size and at the 32 × 32 and 16 × 16 sizes the window asks for, each
// also magnified, on a light and on a dark background.
//
// The icon file holds one 221 × 221 image stored as a 32-bit BI_RGB DIB with its AND mask rather
// than as an embedded PNG: both load on Windows Vista and later, and the DIB form needs no PNG
// decoder on the other platforms. The small sizes in the preview come from the same decoder the
// platform layer uses, so the preview shows what the program will show.
//
// Usage: icon_generator <icon path> <preview path>

#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "resources/flask_picture.h"
#include "resources/ico_writer.h"
#include "resources/icon_image.h"

namespace {
constexpr int kGap = 12;
constexpr int kZoomedSide = 128;
constexpr std::uint32_t kLightBackground = 0xF0F0F0;
constexpr std::uint32_t kDarkBackground = 0x202020;

struct Canvas {
  int width;
  int height;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, opaque
};

std::uint32_t blend(std::uint32_t argb, std::uint32_t background) {
  const std::uint32_t alpha = argb >> 24;
  std::uint32_t rgb = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const std::uint32_t top = (argb >> shift) & 0xFF, below = (background >> shift) & 0xFF;
    rgb |= ((top * alpha + below * (255 - alpha) + 127) / 255) << shift;
  }
  return rgb;
}

// Pastes a side × side image at (left, top), each pixel repeated zoom times in both directions.
void paste(Canvas& canvas, const std::vector<std::uint32_t>& image, int side, int zoom, int left,
           int top) {
  for (int y = 0; y < side * zoom; ++y) {
    for (int x = 0; x < side * zoom; ++x) {
      std::uint32_t& target = canvas.rgb[(top + y) * canvas.width + left + x];
      target = blend(image[(y / zoom) * side + x / zoom], target);
    }
  }
}

void fillBand(Canvas& canvas, int top, int height, std::uint32_t rgb) {
  std::fill(canvas.rgb.begin() + top * canvas.width,
            canvas.rgb.begin() + (top + height) * canvas.width, rgb);
}

struct Rendering {
  int side;
  std::vector<std::uint32_t> pixels;
};

Canvas composePreview(const std::vector<Rendering>& renderings) {
  const int bandHeight = kFlaskPictureSide + 2 * kGap;
  int width = kGap;
  for (const Rendering& r : renderings) width += r.side + kGap;
  for (std::size_t i = 1; i < renderings.size(); ++i) width += kZoomedSide + kGap;
  Canvas canvas{width, 2 * bandHeight, std::vector<std::uint32_t>(width * 2 * bandHeight)};
  const std::uint32_t backgrounds[] = {kLightBackground, kDarkBackground};
  for (int band = 0; band < 2; ++band) {
    const int top = band * bandHeight + kGap;
    fillBand(canvas, band * bandHeight, bandHeight, backgrounds[band]);
    int left = kGap;
    for (const Rendering& r : renderings) {
      paste(canvas, r.pixels, r.side, 1, left, top);
      left += r.side + kGap;
    }
    for (std::size_t i = 1; i < renderings.size(); ++i) {
      const Rendering& r = renderings[i];
      paste(canvas, r.pixels, r.side, kZoomedSide / r.side, left, top);
      left += kZoomedSide + kGap;
    }
  }
  return canvas;
}

bool writePng(const Canvas& canvas, const std::string& path) {
  std::vector<unsigned char> bytes;
  for (std::uint32_t rgb : canvas.rgb) {
    for (int shift = 16; shift >= 0; shift -= 8) bytes.push_back((rgb >> shift) & 0xFF);
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = canvas.width;
  image.height = canvas.height;
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

bool writeFile(const std::vector<unsigned char>& bytes, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return static_cast<bool>(out);
}

bool renderPreview(const std::vector<unsigned char>& ico, const std::string& path) {
  std::vector<Rendering> renderings;
  for (int side : {kFlaskPictureSide, 32, 16}) {
    Rendering r{side, {}};
    if (!decodeIconImage(ico.data(), ico.size(), side, side, r.pixels)) return false;
    renderings.push_back(std::move(r));
  }
  return writePng(composePreview(renderings), path);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <icon path> <preview path>\n", argv[0]);
    return 2;
  }
  const std::vector<unsigned char> ico =
      encodeIco(drawFlaskPicture(kFlaskPictureSide), kFlaskPictureSide, kFlaskPictureSide);
  if (!writeFile(ico, argv[1])) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  if (!renderPreview(ico, argv[2])) {
    std::fprintf(stderr, "cannot write the preview %s\n", argv[2]);
    return 1;
  }
  return 0;
}
