#include "resources/icon_image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {
constexpr std::size_t kDirectoryHeaderSize = 6;
constexpr std::size_t kDirectoryEntrySize = 16;
constexpr std::uint16_t kIconType = 1;
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER
constexpr std::uint32_t kBiRgb = 0;
constexpr int kLargestEntrySide = 256;  // a size byte of 0 stands for 256

// A view of bytes in which every read is bounds-checked.
struct ByteView {
  const unsigned char* data;
  std::size_t size;

  bool has(std::size_t offset, std::size_t length) const {
    return offset <= size && length <= size - offset;
  }
  std::uint32_t le(std::size_t offset, std::size_t length) const {
    std::uint32_t value = 0;
    for (std::size_t i = length; i-- > 0;) value = (value << 8) | data[offset + i];
    return value;
  }
  std::optional<std::uint32_t> u8(std::size_t offset) const {
    return has(offset, 1) ? std::optional(le(offset, 1)) : std::nullopt;
  }
  std::optional<std::uint32_t> u16(std::size_t offset) const {
    return has(offset, 2) ? std::optional(le(offset, 2)) : std::nullopt;
  }
  std::optional<std::uint32_t> u32(std::size_t offset) const {
    return has(offset, 4) ? std::optional(le(offset, 4)) : std::nullopt;
  }
  std::optional<std::int32_t> s32(std::size_t offset) const {
    if (!has(offset, 4)) return std::nullopt;
    return static_cast<std::int32_t>(le(offset, 4));
  }
};

struct DirectoryEntry {
  int width;
  int height;
  ByteView image;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // straight-alpha 0xAARRGGBB, top row first
};

int entrySide(std::uint32_t sizeByte) {
  return sizeByte == 0 ? kLargestEntrySide : static_cast<int>(sizeByte);
}

std::optional<DirectoryEntry> readEntry(ByteView file, std::size_t at) {
  const auto width = file.u8(at), height = file.u8(at + 1);
  const auto length = file.u32(at + 8), offset = file.u32(at + 12);
  if (!width || !height || !length || !offset) return std::nullopt;
  if (!file.has(*offset, *length)) return std::nullopt;
  return DirectoryEntry{entrySide(*width), entrySide(*height),
                        ByteView{file.data + *offset, *length}};
}

std::optional<std::vector<DirectoryEntry>> readDirectory(ByteView file) {
  const auto reserved = file.u16(0), type = file.u16(2), count = file.u16(4);
  if (!reserved || !type || !count) return std::nullopt;
  if (*reserved != 0 || *type != kIconType || *count == 0) return std::nullopt;
  std::vector<DirectoryEntry> entries;
  for (std::size_t i = 0; i < *count; ++i) {
    const auto entry = readEntry(file, kDirectoryHeaderSize + i * kDirectoryEntrySize);
    if (!entry) return std::nullopt;
    entries.push_back(*entry);
  }
  return entries;
}

// True if a is a better source than b for a width × height rendering.
bool fitsBetter(const DirectoryEntry& a, const DirectoryEntry& b, int width, int height) {
  const bool aCovers = a.width >= width && a.height >= height;
  const bool bCovers = b.width >= width && b.height >= height;
  if (aCovers != bCovers) return aCovers;
  const long areaA = static_cast<long>(a.width) * a.height;
  const long areaB = static_cast<long>(b.width) * b.height;
  return aCovers ? areaA < areaB : areaA > areaB;
}

const DirectoryEntry& bestEntry(const std::vector<DirectoryEntry>& entries, int width, int height) {
  const DirectoryEntry* best = &entries.front();
  for (const DirectoryEntry& entry : entries) {
    if (fitsBetter(entry, *best, width, height)) best = &entry;
  }
  return *best;
}

std::size_t maskStride(int width) {
  return static_cast<std::size_t>((width + 31) / 32) * 4;
}

// Checks the BITMAPINFOHEADER of an entry and returns the offset of its pixel data.
std::optional<std::size_t> checkInfoHeader(const DirectoryEntry& entry) {
  const ByteView dib = entry.image;
  const auto headerSize = dib.u32(0), planes = dib.u16(12), bitCount = dib.u16(14);
  const auto compression = dib.u32(16);
  const auto width = dib.s32(4), height = dib.s32(8);
  if (!headerSize || !width || !height || !planes || !bitCount || !compression) {
    return std::nullopt;
  }
  if (*headerSize < kInfoHeaderSize || *planes != 1 || *bitCount != 32 || *compression != kBiRgb) {
    return std::nullopt;
  }
  if (*width != entry.width || *height != 2 * entry.height) return std::nullopt;
  const std::size_t xorBytes = static_cast<std::size_t>(entry.width) * entry.height * 4;
  const std::size_t andBytes = maskStride(entry.width) * entry.height;
  if (!dib.has(*headerSize, xorBytes + andBytes)) return std::nullopt;
  return *headerSize;
}

bool maskBitSet(ByteView dib, std::size_t maskOffset, int width, int x, int row) {
  const std::size_t at = maskOffset + maskStride(width) * row + x / 8;
  return (dib.data[at] >> (7 - x % 8)) & 1;
}

std::uint32_t& pixelOfRow(Image& image, int x, int bottomUpRow) {
  return image.pixels[static_cast<std::size_t>(image.height - 1 - bottomUpRow) * image.width + x];
}

// Icons from before alpha channels: the AND mask says which pixels are transparent.
void applyMask(Image& image, ByteView dib, std::size_t maskOffset) {
  for (int row = 0; row < image.height; ++row) {
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t& pixel = pixelOfRow(image, x, row);
      pixel = maskBitSet(dib, maskOffset, image.width, x, row) ? 0 : (pixel | 0xFF000000u);
    }
  }
}

std::optional<Image> readDib(const DirectoryEntry& entry) {
  const auto pixelOffset = checkInfoHeader(entry);
  if (!pixelOffset) return std::nullopt;
  const ByteView dib = entry.image;
  const std::size_t count = static_cast<std::size_t>(entry.width) * entry.height;
  Image image{entry.width, entry.height, std::vector<std::uint32_t>(count)};
  bool anyAlpha = false;
  // Rows are stored bottom-up as B, G, R, A, which read little-endian is 0xAARRGGBB; a 32-bit
  // row needs no padding. checkInfoHeader has made sure all rows are there.
  const unsigned char* from = dib.data + *pixelOffset;
  for (int row = 0; row < entry.height; ++row) {
    std::uint32_t* to = &pixelOfRow(image, 0, row);
    for (int x = 0; x < entry.width; ++x, from += 4) {
      to[x] = from[0] | from[1] << 8 | from[2] << 16 | std::uint32_t(from[3]) << 24;
      anyAlpha = anyAlpha || from[3] != 0;
    }
  }
  if (!anyAlpha) applyMask(image, dib, *pixelOffset + 4 * count);
  return image;
}

// How much of each source pixel a destination pixel covers along one axis. Destination pixel
// d spans [d * from, (d + 1) * from) and source pixel s spans [s * to, (s + 1) * to) in units of
// 1 / to of a source pixel, so every overlap is an exact integer and each d's weights sum to from.
struct Tap {
  int source;
  int weight;
};

std::vector<std::vector<Tap>> boxTaps(int from, int to) {
  std::vector<std::vector<Tap>> taps(to);
  for (int d = 0; d < to; ++d) {
    const long begin = static_cast<long>(d) * from, end = begin + from;
    for (int s = static_cast<int>(begin / to); s < from && static_cast<long>(s) * to < end; ++s) {
      const long overlap =
          std::min(end, static_cast<long>(s + 1) * to) - std::max(begin, static_cast<long>(s) * to);
      if (overlap > 0) taps[d].push_back({s, static_cast<int>(overlap)});
    }
  }
  return taps;
}

// alpha·red, alpha·green, alpha·blue, alpha. The sums stay whole numbers well below 2^53 (at
// most 255·255 times the source's area), so they are exact, in integers as in doubles.
using Premultiplied = std::array<std::int64_t, 4>;

Premultiplied premultiply(std::uint32_t argb) {
  const std::int64_t alpha = argb >> 24;
  return {alpha * ((argb >> 16) & 0xFF), alpha * ((argb >> 8) & 0xFF), alpha * (argb & 0xFF),
          alpha};
}

std::uint32_t unpremultiply(const Premultiplied& sum, double area) {
  const double alpha = static_cast<double>(sum[3]) / area;
  const long alphaByte = std::lround(alpha);
  if (alphaByte == 0) return 0;
  std::uint32_t argb = static_cast<std::uint32_t>(alphaByte) << 24;
  for (int c = 0; c < 3; ++c) {
    const long channel = std::clamp(
        std::lround(static_cast<double>(sum[c]) / static_cast<double>(sum[3])), 0L, 255L);
    argb |= static_cast<std::uint32_t>(channel) << (16 - 8 * c);
  }
  return argb;
}

using PremultipliedRows = std::vector<Premultiplied>;

// Box filter across the rows: width columns of premultiplied sums, each weighted by source.width.
PremultipliedRows narrowRows(const Image& source, int width) {
  const auto columns = boxTaps(source.width, width);
  PremultipliedRows narrowed(static_cast<std::size_t>(width) * source.height);
  for (int y = 0; y < source.height; ++y) {
    const std::uint32_t* row = &source.pixels[static_cast<std::size_t>(y) * source.width];
    for (int x = 0; x < width; ++x) {
      Premultiplied& sum = narrowed[static_cast<std::size_t>(y) * width + x];
      for (const Tap& tap : columns[x]) {
        const Premultiplied p = premultiply(row[tap.source]);
        for (int c = 0; c < 4; ++c) sum[c] += tap.weight * p[c];
      }
    }
  }
  return narrowed;
}

// Box filter down the columns of the narrowed rows, then back to straight alpha.
std::vector<std::uint32_t> scaleByArea(const Image& source, int width, int height) {
  const PremultipliedRows narrowed = narrowRows(source, width);
  const auto rows = boxTaps(source.height, height);
  const double area = static_cast<double>(source.width) * source.height;
  std::vector<std::uint32_t> scaled(static_cast<std::size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Premultiplied sum{};
      for (const Tap& tap : rows[y]) {
        const Premultiplied& p = narrowed[static_cast<std::size_t>(tap.source) * width + x];
        for (int c = 0; c < 4; ++c) sum[c] += tap.weight * p[c];
      }
      scaled[static_cast<std::size_t>(y) * width + x] = unpremultiply(sum, area);
    }
  }
  return scaled;
}
}  // namespace

bool canDecodeIconImage(const unsigned char* bytes, std::size_t size, int width, int height) {
  if (bytes == nullptr || width <= 0 || height <= 0) return false;
  if (width > kIconImageMaxSide || height > kIconImageMaxSide) return false;
  const auto entries = readDirectory(ByteView{bytes, size});
  return entries && checkInfoHeader(bestEntry(*entries, width, height)).has_value();
}

bool decodeIconImage(const unsigned char* bytes, std::size_t size, int width, int height,
                     std::vector<std::uint32_t>& pixels) {
  pixels.clear();
  if (bytes == nullptr || width <= 0 || height <= 0) return false;
  if (width > kIconImageMaxSide || height > kIconImageMaxSide) return false;
  const auto entries = readDirectory(ByteView{bytes, size});
  if (!entries) return false;
  const auto image = readDib(bestEntry(*entries, width, height));
  if (!image) return false;
  pixels = scaleByArea(*image, width, height);
  return true;
}
