/*
 * Tests decodeIconImage on the checked-in program icon and on icon files built in memory. dibOf
 * lays out one 32-bit image as a 40-byte header, bottom-up BGRA rows and an AND mask. icoOf puts
 * such images behind a directory whose entries point at them. The cases cover the program icon at
 * three sizes, exact pixels at native size, area scaling in premultiplied alpha, transparency
 * taken from the AND mask, and the choice between several images. They also cover refusal of
 * corrupt, truncated or out-of-range input, after which the pixel vector must be empty.
 */
#include "resources/icon_image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
using Pixels = std::vector<std::uint32_t>;
using Bytes = std::vector<unsigned char>;

// The icon file as checked in beside the resource script.
std::filesystem::path programIconPath() {
#ifdef ALCOHOL75_DEFAULT_ICON_PATH
  // The build may name the icon file; without that definition the path is taken relative to this
  // source file.
  return ALCOHOL75_DEFAULT_ICON_PATH;
#else
  return std::filesystem::path(__FILE__).parent_path() / "../../resources/default_icon.ico";
#endif
}

// A file that fails to open yields an empty vector, because the iterator starts at end; the
// callers assert against this.
Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the low byte first. Nothing here grows the vector, so out must already hold at least at +
// bytes bytes.
void putLe(Bytes& out, std::size_t at, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

struct TestImage {
  int width;
  int height;
  Pixels argb;                    // top row first
  // AND-mask bits in the same top-down order as argb. Left empty, every mask bit stays clear.
  std::vector<bool> masked = {};  // AND-mask bits, top row first; empty: none set
};

// The DIB of a 32-bit icon image: BITMAPINFOHEADER, BGRA rows bottom-up, AND mask.
Bytes dibOf(const TestImage& image) {
  // Each mask row is padded to a multiple of four bytes. For example, width 2 gives (2 + 31) / 32
  // * 4 = 4 bytes per row.
  const std::size_t stride = (image.width + 31) / 32 * 4;
  // Everything left unwritten stays zero, including the compression field at offset 16, which the
  // decoder accepts as BI_RGB.
  Bytes dib(40 + image.argb.size() * 4 + stride * image.height, 0);
  putLe(dib, 0, 40, 4);
  putLe(dib, 4, image.width, 4);
  // The decoder accepts only twice the image height, covering the colour rows plus the mask.
  putLe(dib, 8, 2 * image.height, 4);
  putLe(dib, 12, 1, 2);
  putLe(dib, 14, 32, 2);
  const std::size_t maskAt = 40 + image.argb.size() * 4;
  for (int y = 0; y < image.height; ++y) {
    // Input row y, counted from the top, is stored as bottom-up row height - 1 - y.
    const int row = image.height - 1 - y;
    for (int x = 0; x < image.width; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * image.width + x;
      // 0xAARRGGBB written low byte first gives the B, G, R, A byte order the decoder reads.
      putLe(dib, 40 + (static_cast<std::size_t>(row) * image.width + x) * 4, image.argb[i], 4);
      if (!image.masked.empty() && image.masked[i]) {
        // The most significant bit stands for the leftmost pixel, so x = 0 sets 0x80 and x = 9
        // sets 0x40 of the second byte.
        dib[maskAt + row * stride + x / 8] |= 0x80 >> (x % 8);
      }
    }
  }
  return dib;
}

Bytes icoOf(const std::vector<TestImage>& images) {
  // The directory is sized up front, so the first image starts right after it: the 6-byte header
  // plus 16 bytes per entry. The reserved field stays zero, type 1 goes at offset 2 and the count
  // at offset 4.
  Bytes file(6 + 16 * images.size(), 0);
  putLe(file, 2, 1, 2);
  putLe(file, 4, static_cast<std::uint32_t>(images.size()), 2);
  for (std::size_t i = 0; i < images.size(); ++i) {
    const Bytes dib = dibOf(images[i]);
    const std::size_t entry = 6 + 16 * i;
    // The side is kept as one byte, so 256 would be stored as 0, which the decoder reads back as
    // 256.
    file[entry] = static_cast<unsigned char>(images[i].width);
    file[entry + 1] = static_cast<unsigned char>(images[i].height);
    putLe(file, entry + 4, 1, 2);
    putLe(file, entry + 6, 32, 2);
    putLe(file, entry + 8, static_cast<std::uint32_t>(dib.size()), 4);
    // The offset is the file's current length, so each DIB is appended directly after the previous
    // one.
    putLe(file, entry + 12, static_cast<std::uint32_t>(file.size()), 4);
    file.insert(file.end(), dib.begin(), dib.end());
  }
  return file;
}

bool decode(const Bytes& file, int width, int height, Pixels& pixels) {
  return decodeIconImage(file.data(), file.size(), width, height, pixels);
}

std::uint32_t channel(std::uint32_t argb, int shift) {
  return (argb >> shift) & 0xFF;
}
// Scaling leaves edges that fall inside a pixel slightly translucent, so "solid" allows that.
bool isSolid(std::uint32_t argb) {
  // Alpha of at least 0xF0 counts as solid.
  return channel(argb, 24) >= 0xF0;
}
bool isInk(std::uint32_t argb) {
  return isSolid(argb) && channel(argb, 16) < 80 && channel(argb, 8) < 80 && channel(argb, 0) < 80;
}
bool isYellow(std::uint32_t argb) {
  return isSolid(argb) && channel(argb, 16) > 200 && channel(argb, 8) > 150 &&
         channel(argb, 0) < 100;
}

TEST(IconImage, ProgramIconShowsAnOutlinedFlaskOfYellowLiquidAtEverySize) {
  const Bytes file = readFile(programIconPath());
  ASSERT_FALSE(file.empty()) << programIconPath();
  // 221 is the icon's own side; 32 and 16 are scaled down from it.
  for (const int side : {221, 32, 16}) {
    Pixels pixels;
    ASSERT_TRUE(decode(file, side, side, pixels)) << side;
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(side) * side) << side;
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * side + x]; };
    for (const auto& [x, y] :
         {std::pair{0, 0}, {side - 1, 0}, {0, side - 1}, {side - 1, side - 1}}) {
      // Pixels whose alpha rounds to zero decode as exactly 0, so the corners must be fully
      // transparent.
      EXPECT_EQ(at(x, y), 0u) << side << " corner " << x << "," << y;
    }
    // Up the middle column from the bottom: transparent or soft edge, dark outline, at most one
    // pixel blending the two, liquid.
    int y = side - 1;
    while (y > 0 && !isSolid(at(side / 2, y))) --y;
    // The first solid pixel above the bottom edge is taken as the lower edge of the outline.
    const int outlineBottom = y;
    while (y > 0 && isInk(at(side / 2, y))) --y;
    // If no dark pixel followed, y would still equal outlineBottom.
    EXPECT_LT(y, outlineBottom) << side << ": no solid outline at the bottom";
    // Allows one pixel that blends ink and liquid before yellow must appear.
    if (!isYellow(at(side / 2, y))) --y;
    EXPECT_TRUE(isYellow(at(side / 2, y)))
        << side << std::hex << " above the outline: " << at(side / 2, y);
    // The liquid found lies in the lower half of the image.
    EXPECT_GE(y, side / 2) << side;
  }
}

TEST(IconImage, NativeSizeKeepsEveryPixel) {
  const TestImage image{
      3, 2, {0xFF102030, 0x80FF8000, 0x00000000, 0x01FFFFFF, 0xFE000001, 0xFFFFFFFF}};
  Pixels pixels;
  ASSERT_TRUE(decode(icoOf({image}), 3, 2, pixels));
  EXPECT_EQ(pixels, image.argb);
}

struct ScaleRow {
  const char* name;
  TestImage image;
  int width;
  int height;
  Pixels expected;
};

TEST(IconImage, ScalesByAreaInPremultipliedAlpha) {
  // Worked values: red over three transparent pixels gives alpha 255 / 4 = 63.75, rounded to 0x40,
  // with red still 255 because transparent pixels add nothing to the premultiplied sums. In
  // "half-covered alpha", 255 / 2 = 127.5 rounds to 0x80. In "each axis on its own", the columns
  // stay as they are and each pair of rows averages 0 and 0x64 to 0x32.
  const ScaleRow rows[] = {
      // Straight-alpha averaging would tint the red with the transparent pixels' green.
      {"transparent colour does not bleed",
       {2, 2, {0xFFFF0000, 0x0000FF00, 0x0000FF00, 0x0000FF00}},
       1,
       1,
       {0x40FF0000}},
      {"half-covered alpha", {2, 1, {0xFF000000, 0x00000000}}, 1, 1, {0x80000000}},
      // Target pixel 0 covers source 0 and half of source 1: (0 + 90 / 2) / 1.5 = 30.
      {"fractional overlap",
       {3, 1, {0xFF000000, 0xFF5A5A5A, 0xFFB4B4B4}},
       2,
       1,
       {0xFF1E1E1E, 0xFF969696}},
      {"each axis on its own",
       {2, 2, {0xFF000000, 0xFF000000, 0xFF646464, 0xFF646464}},
       2,
       1,
       {0xFF323232, 0xFF323232}},
      {"enlarging repeats the pixel", {1, 1, {0x80112233}}, 2, 3, Pixels(6, 0x80112233)},
  };
  for (const ScaleRow& row : rows) {
    Pixels pixels;
    ASSERT_TRUE(decode(icoOf({row.image}), row.width, row.height, pixels)) << row.name;
    // The rounding is deterministic, so exact equality is expected.
    EXPECT_EQ(pixels, row.expected) << row.name;
  }
}

TEST(IconImage, ImageWithoutAlphaTakesTransparencyFromTheAndMask) {
  const TestImage image{
      2, 2, {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF}, {true, false, false, true}};
  Pixels pixels;
  ASSERT_TRUE(decode(icoOf({image}), 2, 2, pixels));
  // A set mask bit gives 0; a clear bit keeps the colour and makes it opaque.
  EXPECT_EQ(pixels, (Pixels{0, 0xFF00FF00, 0xFF0000FF, 0}));
}

TEST(IconImage, PicksTheSmallestImageThatCoversTheRequestElseTheLargest) {
  // The entries are stored out of size order, so the choice cannot depend on position in the file.
  // Requests of 1 and 2 take the 2 × 2 red image, 3 and 4 take the 4 × 4 blue one, and 5 and 16
  // fall back to the largest, the 8 × 8 green one.
  const Bytes file = icoOf({{4, 4, Pixels(16, 0xFF0000FF)},
                            {2, 2, Pixels(4, 0xFFFF0000)},
                            {8, 8, Pixels(64, 0xFF00FF00)}});
  const struct {
    int side;
    std::uint32_t colour;
  } rows[] = {{1, 0xFFFF0000}, {2, 0xFFFF0000}, {3, 0xFF0000FF},
              {4, 0xFF0000FF}, {5, 0xFF00FF00}, {16, 0xFF00FF00}};
  for (const auto& row : rows) {
    Pixels pixels;
    ASSERT_TRUE(decode(file, row.side, row.side, pixels)) << row.side;
    // Each image is a single colour, so the first pixel shows which one was used.
    EXPECT_EQ(pixels[0], row.colour) << row.side;
  }
}

// Its alpha bytes are not all zero, so the mask stays unused.
const TestImage kSmallImage{2, 2, {0xFF000000, 0x80FFFFFF, 0x00000000, 0xFFFF0000}};
// kEntry is where the single directory entry begins; kDib is where its DIB begins, 6 + 16 bytes
// in.
constexpr std::size_t kEntry = 6, kDib = 22;

struct CorruptionRow {
  const char* name;
  void (*corrupt)(Bytes&);
};

TEST(IconImage, RefusesMalformedFiles) {
  // Each case changes one field of a valid one-image file. Offset 0xFFFFFFFF with size 2 would
  // wrap a 32-bit sum. "Huge width" also sets the entry's width byte to 0, which stands for 256.
  // The PNG case replaces the DIB with an 8-byte PNG signature.
  const CorruptionRow rows[] = {
      {"empty", [](Bytes& f) { f.clear(); }},
      {"directory cut short", [](Bytes& f) { f.resize(5); }},
      {"entry cut short", [](Bytes& f) { f.resize(kDib - 1); }},
      {"reserved field set", [](Bytes& f) { f[0] = 1; }},
      {"a cursor", [](Bytes& f) { f[2] = 2; }},
      {"no images", [](Bytes& f) { f[4] = 0; }},
      {"more entries than the file holds", [](Bytes& f) { f[4] = 200; }},
      {"image beyond the end", [](Bytes& f) { putLe(f, kEntry + 12, 0xFFFFFFF0, 4); }},
      {"image size past the end",
       [](Bytes& f) { putLe(f, kEntry + 8, static_cast<std::uint32_t>(f.size()), 4); }},
      {"offset and size wrap around",
       [](Bytes& f) { putLe(f, kEntry + 12, 0xFFFFFFFF, 4), putLe(f, kEntry + 8, 2, 4); }},
      {"info header too small", [](Bytes& f) { putLe(f, kDib, 12, 4); }},
      {"info header larger than the image", [](Bytes& f) { putLe(f, kDib, 0xFFFFFFFF, 4); }},
      {"24 bits per pixel", [](Bytes& f) { putLe(f, kDib + 14, 24, 2); }},
      {"bit fields", [](Bytes& f) { putLe(f, kDib + 16, 3, 4); }},
      {"no planes", [](Bytes& f) { putLe(f, kDib + 12, 0, 2); }},
      {"top-down rows", [](Bytes& f) { putLe(f, kDib + 8, static_cast<std::uint32_t>(-4), 4); }},
      {"width unlike the entry's", [](Bytes& f) { putLe(f, kDib + 4, 3, 4); }},
      {"height not doubled", [](Bytes& f) { putLe(f, kDib + 8, 2, 4); }},
      {"huge width", [](Bytes& f) { putLe(f, kDib + 4, 0x7FFFFFFF, 4), f[kEntry] = 0; }},
      {"mask cut short",
       [](Bytes& f) {
         // Dropping the last mask byte and shrinking the entry to match keeps the directory
         // consistent, so the header check must be what catches it.
         f.pop_back(), putLe(f, kEntry + 8, static_cast<std::uint32_t>(f.size() - kDib), 4);
       }},
      {"PNG image",
       [](Bytes& f) {
         f.resize(kDib), f.insert(f.end(), {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}),
             putLe(f, kEntry + 8, 8, 4);
       }},
  };
  for (const CorruptionRow& row : rows) {
    Bytes file = icoOf({kSmallImage});
    row.corrupt(file);
    // The vector starts filled, so the test can see that a refusal clears it.
    Pixels pixels{1, 2, 3};
    EXPECT_FALSE(decode(file, 2, 2, pixels)) << row.name;
    EXPECT_TRUE(pixels.empty()) << row.name;
  }
}

TEST(IconImage, RefusesEveryTruncation) {
  const Bytes file = icoOf({kSmallImage});
  // Every proper prefix, down to zero bytes, must be refused.
  for (std::size_t length = 0; length < file.size(); ++length) {
    Pixels pixels;
    EXPECT_FALSE(decodeIconImage(file.data(), length, 2, 2, pixels)) << length;
  }
}

TEST(IconImage, RefusesSizesOutOfRange) {
  const Bytes file = icoOf({kSmallImage});
  // Zero, negative, and one past kIconImageMaxSide in each direction.
  const std::pair<int, int> rows[] = {
      {0, 2}, {2, 0}, {-1, 2}, {kIconImageMaxSide + 1, 2}, {2, kIconImageMaxSide + 1}};
  for (const auto& [width, height] : rows) {
    Pixels pixels;
    EXPECT_FALSE(decode(file, width, height, pixels)) << width << "x" << height;
  }
  Pixels pixels;
  // A null pointer must be refused even though its size is zero.
  EXPECT_FALSE(decodeIconImage(nullptr, 0, 2, 2, pixels));
}

// Every header byte set to a few telling values: the result is either a refusal or a full image,
// and the sanitizer builds check that no value leads to a read out of range.
TEST(IconImage, AnyHeaderByteValueGivesRefusalOrFullImage) {
  const Bytes valid = icoOf({kSmallImage});
  // Covers the directory and the whole info header of the single image.
  for (std::size_t at = 0; at < kDib + 40; ++at) {
    for (const unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
      Bytes file = valid;
      file[at] = value;
      Pixels pixels;
      // A 3 × 3 request makes every accepted file go through scaling as well.
      const bool decoded = decode(file, 3, 3, pixels);
      EXPECT_EQ(pixels.size(), decoded ? 9u : 0u) << "byte " << at << " = " << int{value};
    }
  }
}
}  // namespace
