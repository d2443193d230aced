#include "platform/gdi/pcf_source.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {
namespace {

// Table types and format bits of the file.
constexpr std::uint32_t kPcfMagic = 0x70636601;  // "\1fcp" read least significant byte first.
constexpr std::uint32_t kPropertiesTable = 1 << 0;
constexpr std::uint32_t kAcceleratorsTable = 1 << 1;
constexpr std::uint32_t kMetricsTable = 1 << 2;
constexpr std::uint32_t kBitmapsTable = 1 << 3;
constexpr std::uint32_t kEncodingsTable = 1 << 5;
constexpr std::uint32_t kBdfAcceleratorsTable = 1 << 8;
constexpr std::uint32_t kCompressedMetrics = 0x100;
constexpr std::uint32_t kMostSignificantByteFirst = 1 << 2;
constexpr std::uint32_t kMostSignificantBitFirst = 1 << 3;
constexpr std::uint16_t kNoGlyph = 0xFFFF;
constexpr std::uint32_t kTableLimit = 64;

struct Table {
  std::uint32_t format = 0;
  std::uint32_t size = 0;  // 0 where the file has no such table.
  std::uint32_t offset = 0;
};

// The tables the reader uses; a file holds each at most once.
struct TableOfContents {
  Table properties, accelerators, bdfAccelerators, metrics, bitmaps, encodings;

  Table* ofType(std::uint32_t type) {
    switch (type) {
      case kPropertiesTable:
        return &properties;
      case kAcceleratorsTable:
        return &accelerators;
      case kBdfAcceleratorsTable:
        return &bdfAccelerators;
      case kMetricsTable:
        return &metrics;
      case kBitmapsTable:
        return &bitmaps;
      case kEncodingsTable:
        return &encodings;
      default:
        return nullptr;
    }
  }
};

// Reads of a file at given places; every number after a table's format word is stored in the
// byte order that format gives.
class FileReader {
 public:
  explicit FileReader(int descriptor) : descriptor_(descriptor) {}

  bool read(std::uint64_t at, void* into, std::size_t length) const {
    return pread(descriptor_, into, length, off_t(at)) == ssize_t(length);
  }
  std::optional<std::uint32_t> number(std::uint64_t at, int length, bool bigEndian) const {
    unsigned char bytes[4];
    if (!read(at, bytes, std::size_t(length))) return std::nullopt;
    std::uint32_t value = 0;
    for (int i = 0; i < length; ++i) {
      value = value << 8 | bytes[bigEndian ? i : length - 1 - i];
    }
    return value;
  }
  std::optional<std::uint32_t> u32(std::uint64_t at, bool bigEndian = false) const {
    return number(at, 4, bigEndian);
  }
  std::optional<std::uint16_t> u16(std::uint64_t at, bool bigEndian) const {
    const auto value = number(at, 2, bigEndian);
    return value ? std::optional(std::uint16_t(*value)) : std::nullopt;
  }

 private:
  int descriptor_;
};

bool bigEndian(const Table& table) {
  return (table.format & kMostSignificantByteFirst) != 0;
}

struct Metrics {
  int leftBearing = 0, rightBearing = 0, advance = 0, ascent = 0, descent = 0;
};

class PcfSource : public GlyphSource {
 public:
  PcfSource(int descriptor, const TableOfContents& tables);
  ~PcfSource() override { close(descriptor_); }
  PcfSource(const PcfSource&) = delete;
  PcfSource& operator=(const PcfSource&) = delete;

  bool load();
  int ascent() const override { return ascent_; }
  int descent() const override { return descent_; }
  bool has(char32_t code) const override { return glyphIndex(code).has_value(); }
  bool render(char32_t code, GlyphImage& glyph) override;

 private:
  bool readUnicodeRegistry() const;
  std::optional<std::uint32_t> glyphIndex(char32_t code) const;
  std::optional<Metrics> metrics(std::uint32_t index) const;
  bool readBitmap(std::uint32_t index, GlyphImage& glyph) const;

  int descriptor_;
  FileReader file_;
  Table properties_, accelerators_, metrics_, bitmaps_, encodings_;
  int ascent_ = 0;
  int descent_ = 0;
  std::uint32_t glyphCount_ = 0;  // Those with both metrics and a bitmap.
  std::uint32_t bitmapCount_ = 0;
  std::uint16_t firstColumn_ = 0, lastColumn_ = 0, firstRow_ = 0, lastRow_ = 0;
};

bool readTableOfContents(const FileReader& file, TableOfContents& tables) {
  const auto magic = file.u32(0);
  const auto count = file.u32(4);
  if (!magic || *magic != kPcfMagic || !count || *count > kTableLimit) return false;
  for (std::uint32_t i = 0; i < *count; ++i) {
    const auto type = file.u32(8 + 16 * i), format = file.u32(12 + 16 * i);
    const auto size = file.u32(16 + 16 * i), offset = file.u32(20 + 16 * i);
    if (!type || !format || !size || !offset) return false;
    if (Table* table = tables.ofType(*type)) *table = {*format, *size, *offset};
  }
  return true;
}

// The BDF accelerators, where a file has them, are the more exact.
PcfSource::PcfSource(int descriptor, const TableOfContents& tables)
    : descriptor_(descriptor),
      file_(descriptor),
      properties_(tables.properties),
      accelerators_(tables.bdfAccelerators.size != 0 ? tables.bdfAccelerators
                                                     : tables.accelerators),
      metrics_(tables.metrics),
      bitmaps_(tables.bitmaps),
      encodings_(tables.encodings) {}

// Each table repeats its format in its first word; the ascent and descent follow eight bytes
// of flags in the accelerators.
bool PcfSource::load() {
  for (const Table* table : {&properties_, &accelerators_, &metrics_, &bitmaps_, &encodings_}) {
    const auto format = file_.u32(table->offset);
    if (table->size == 0 || !format || *format != table->format) return false;
  }
  const bool big = bigEndian(accelerators_);
  const auto ascent = file_.u32(accelerators_.offset + 12, big);
  const auto descent = file_.u32(accelerators_.offset + 16, big);
  const auto metricCount = (metrics_.format & kCompressedMetrics)
                               ? file_.number(metrics_.offset + 4, 2, bigEndian(metrics_))
                               : file_.u32(metrics_.offset + 4, bigEndian(metrics_));
  const auto bitmapCount = file_.u32(bitmaps_.offset + 4, bigEndian(bitmaps_));
  const bool bigCodes = bigEndian(encodings_);
  const auto firstColumn = file_.u16(encodings_.offset + 4, bigCodes);
  const auto lastColumn = file_.u16(encodings_.offset + 6, bigCodes);
  const auto firstRow = file_.u16(encodings_.offset + 8, bigCodes);
  const auto lastRow = file_.u16(encodings_.offset + 10, bigCodes);
  if (!ascent || !descent || !metricCount || !bitmapCount || !firstColumn || !lastColumn ||
      !firstRow || !lastRow || *firstColumn > *lastColumn || *firstRow > *lastRow) {
    return false;
  }
  ascent_ = int(std::int32_t(*ascent));
  descent_ = int(std::int32_t(*descent));
  glyphCount_ = std::min<std::uint32_t>(*metricCount, *bitmapCount);
  bitmapCount_ = *bitmapCount;
  firstColumn_ = *firstColumn;
  lastColumn_ = *lastColumn;
  firstRow_ = *firstRow;
  lastRow_ = *lastRow;
  return readUnicodeRegistry();
}

// The CHARSET_REGISTRY property says how characters are numbered; only ISO 10646 is Unicode.
// Properties are (name offset, is-string byte, value) triples, padded to four bytes, then the
// length of the strings they point into, then those strings.
bool PcfSource::readUnicodeRegistry() const {
  const bool big = bigEndian(properties_);
  const auto count = file_.u32(properties_.offset + 4, big);
  if (!count || *count > properties_.size / 9) return false;
  const std::uint64_t padded = (std::uint64_t(*count) * 9 + 3) / 4 * 4;
  const std::uint64_t strings = properties_.offset + 8 + padded + 4;
  auto stringAt = [&](std::uint32_t offset, std::size_t length) {
    std::string text(length, '\0');
    if (!file_.read(strings + offset, text.data(), length)) return std::string();
    return text;
  };
  constexpr std::string_view kRegistryProperty = "CHARSET_REGISTRY";
  for (std::uint32_t i = 0; i < *count; ++i) {
    const std::uint64_t at = properties_.offset + 8 + std::uint64_t(i) * 9;
    const auto nameOffset = file_.u32(at, big);
    unsigned char isString = 0;
    const auto value = file_.u32(at + 5, big);
    if (!nameOffset || !value || !file_.read(at + 4, &isString, 1)) return false;
    if (stringAt(*nameOffset, kRegistryProperty.size() + 1) !=
        std::string(kRegistryProperty) + '\0')
      continue;
    const std::string registry = stringAt(*value, 9);
    if (isString == 0 || registry.size() != 9) return false;
    constexpr std::string_view kUnicodeRegistry = "ISO10646";
    for (std::size_t c = 0; c < kUnicodeRegistry.size(); ++c) {
      if ((registry[c] & ~0x20) != (kUnicodeRegistry[c] & ~0x20)) return false;
    }
    return registry[8] == '\0';
  }
  return false;
}

// A character's row is its high byte and its column the low one; the table holds a glyph
// number for every cell of the rows and columns the font covers.
std::optional<std::uint32_t> PcfSource::glyphIndex(char32_t code) const {
  if (code > 0xFFFF) return std::nullopt;
  const std::uint32_t row = code >> 8, column = code & 0xFF;
  if (row < firstRow_ || row > lastRow_ || column < firstColumn_ || column > lastColumn_) {
    return std::nullopt;
  }
  const std::uint32_t cell =
      (row - firstRow_) * (lastColumn_ - firstColumn_ + 1u) + (column - firstColumn_);
  const auto index =
      file_.u16(encodings_.offset + 14 + 2 * std::uint64_t(cell), bigEndian(encodings_));
  if (!index || *index == kNoGlyph || *index >= glyphCount_) return std::nullopt;
  return *index;
}

// Compressed metrics are five bytes, each stored plus 0x80; full ones six 16-bit numbers.
std::optional<Metrics> PcfSource::metrics(std::uint32_t index) const {
  const bool big = bigEndian(metrics_);
  int values[5];
  if (metrics_.format & kCompressedMetrics) {
    unsigned char bytes[5];
    if (!file_.read(metrics_.offset + 6 + 5 * std::uint64_t(index), bytes, 5)) return std::nullopt;
    for (int i = 0; i < 5; ++i) values[i] = int(bytes[i]) - 0x80;
  } else {
    for (int i = 0; i < 5; ++i) {
      const auto value = file_.u16(metrics_.offset + 8 + 12 * std::uint64_t(index) + 2 * i, big);
      if (!value) return std::nullopt;
      values[i] = std::int16_t(*value);
    }
  }
  return Metrics{values[0], values[1], values[2], values[3], values[4]};
}

// Rows are padded to the format's glyph padding. Bits come most significant first unless the
// format says otherwise; bytes are swapped within a scan unit when the byte and bit orders
// differ.
bool PcfSource::readBitmap(std::uint32_t index, GlyphImage& glyph) const {
  const bool big = bigEndian(bitmaps_);
  const auto offset = file_.u32(bitmaps_.offset + 8 + 4 * std::uint64_t(index), big);
  if (!offset) return false;
  const int padding = 1 << (bitmaps_.format & 3);
  const int unit = 1 << ((bitmaps_.format >> 4) & 3);
  const bool msbFirst = (bitmaps_.format & kMostSignificantBitFirst) != 0;
  const bool swapped = msbFirst != big && unit > 1;
  const std::size_t pitch = std::size_t((glyph.width + 8 * padding - 1) / (8 * padding) * padding);
  std::vector<unsigned char> bits(pitch * std::size_t(glyph.height));
  // The offsets are followed by the data's size for each of the four paddings.
  const std::uint64_t data = bitmaps_.offset + 8 + 4 * std::uint64_t(bitmapCount_) + 16;
  if (!bits.empty() && !file_.read(data + *offset, bits.data(), bits.size())) return false;
  glyph.coverage.assign(std::size_t(glyph.width) * glyph.height, 0);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      std::size_t byte = std::size_t(x / 8);
      if (swapped) byte = byte / unit * unit + (unit - 1 - byte % unit);
      const int bit = msbFirst ? 7 - x % 8 : x % 8;
      const bool set = (bits[std::size_t(y) * pitch + byte] >> bit) & 1;
      glyph.coverage[std::size_t(y) * glyph.width + x] = set ? 255 : 0;
    }
  }
  return true;
}

bool PcfSource::render(char32_t code, GlyphImage& glyph) {
  const auto index = glyphIndex(code);
  const auto found = index ? metrics(*index) : std::nullopt;
  if (!found || found->rightBearing < found->leftBearing || found->ascent + found->descent < 0) {
    return false;
  }
  GlyphImage image;
  image.left = found->leftBearing;
  image.top = found->ascent;
  image.width = found->rightBearing - found->leftBearing;
  image.height = found->ascent + found->descent;
  image.advance = found->advance;
  if (!readBitmap(*index, image)) return false;
  glyph = std::move(image);
  return true;
}

}  // namespace

std::unique_ptr<GlyphSource> openPcfSource(const std::string& path) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return nullptr;
  TableOfContents tables;
  if (!readTableOfContents(FileReader(descriptor), tables)) {
    close(descriptor);
    return nullptr;
  }
  auto source = std::make_unique<PcfSource>(descriptor, tables);
  if (!source->load()) return nullptr;
  return source;
}

}  // namespace platform
