/*
 * Builds a whole PNG file in memory and writes it in one go. Each row gets a filter byte, the
 * pixel bytes are wrapped in uncompressed zlib blocks, and the IHDR, IDAT and IEND chunks each
 * carry a length and a CRC.
 */
#include "tools/drive/png_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace {

std::uint32_t crc32(const std::uint8_t* bytes, std::size_t count, std::uint32_t crc = 0) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> entries{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  // Inverting on entry and on exit lets a previous result be passed as crc to continue over more
  // bytes.
  crc = ~crc;
  for (std::size_t i = 0; i < count; ++i) crc = table[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

void appendChunk(std::vector<std::uint8_t>& file, const char* type,
                 const std::vector<std::uint8_t>& data) {
  putBigEndian(file, std::uint32_t(data.size()));
  const std::size_t typeAt = file.size();
  file.insert(file.end(), type, type + 4);
  file.insert(file.end(), data.begin(), data.end());
  // The CRC covers the four type bytes and the data, but not the length in front of them.
  putBigEndian(file, crc32(&file[typeAt], data.size() + 4));
}

// A zlib stream of stored deflate blocks, each at most 65535 bytes.
std::vector<std::uint8_t> storedZlib(const std::vector<std::uint8_t>& raw) {
  std::vector<std::uint8_t> out = {0x78, 0x01};
  std::size_t at = 0;
  // As a do-while, an empty input still yields one final empty block.
  do {
    // Each block header is one byte, 1 for the last block, then LEN in little-endian order and its
    // ones' complement; 200000 raw bytes give blocks of 65535, 65535, 65535 and 3395.
    const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
    const bool last = at + length == raw.size();
    out.push_back(last ? 1 : 0);
    out.push_back(std::uint8_t(length));
    out.push_back(std::uint8_t(length >> 8));
    out.push_back(std::uint8_t(~length));
    out.push_back(std::uint8_t(~length >> 8));
    out.insert(out.end(), raw.begin() + std::ptrdiff_t(at),
               raw.begin() + std::ptrdiff_t(at + length));
    at += length;
  } while (at < raw.size());
  // The Adler-32 sum of the uncompressed bytes ends the zlib stream, big-endian.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  putBigEndian(out, (b << 16) | a);
  return out;
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool writeRgbPng(const std::string& path, int width, int height,
                 const std::vector<std::uint8_t>& rgb) {
  // The buffer must hold exactly three bytes per pixel; a 2x1 image needs 6 bytes.
  if (width <= 0 || height <= 0 || rgb.size() != std::size_t(width) * std::size_t(height) * 3) {
    return false;
  }
  std::vector<std::uint8_t> header;
  putBigEndian(header, std::uint32_t(width));
  putBigEndian(header, std::uint32_t(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace.
  // Each row starts with its filter type, 0 (none).
  std::vector<std::uint8_t> raw;
  const std::size_t stride = std::size_t(width) * 3;
  for (int y = 0; y < height; ++y) {
    // Each row becomes 1 + width*3 bytes, so a 2x1 image gives 7 raw bytes.
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + std::ptrdiff_t(y * stride),
               rgb.begin() + std::ptrdiff_t((y + 1) * stride));
  }
  std::vector<std::uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  appendChunk(file, "IHDR", header);
  appendChunk(file, "IDAT", storedZlib(raw));
  appendChunk(file, "IEND", {});
  const std::unique_ptr<std::FILE, FileCloser> out(std::fopen(path.c_str(), "wb"));
  return out && std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
}
