#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// A picture read from a PNG file, three bytes a pixel; empty when the file cannot be read.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  Rgb at(int x, int y) const {
    const std::size_t i = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 3;
    return {bytes[i], bytes[i + 1], bytes[i + 2]};
  }
};

RgbPicture readPng(const std::string& path);
