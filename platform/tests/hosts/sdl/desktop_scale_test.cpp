// The desktop's scale from the settings that state it, and garbage in them ignored.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string_view>

#include "platform/hosts/sdl/desktop_scale.h"

namespace {

using platform::scaleFromDpi;
using platform::scaleFromResources;
using platform::scaleFromSetting;
using platform::scaleThatFits;

// One row per input text; scale is empty where the text must be refused.
struct TextRow {
  std::string_view text;
  std::optional<int> scale;
};

// Only plain decimal digits are accepted: signs, spaces, fractions, suffixes and hex all fail,
// leading zeros do not, and a number beyond int range is refused rather than wrapped.
TEST(DesktopScale, SettingIsAWholeNumberOfAtLeastOne) {
  const TextRow rows[] = {
      {"1", 1},
      {"2", 2},
      {"3", 3},
      {"12", 12},
      {"02", 2},
      {"", std::nullopt},
      {"0", std::nullopt},
      {"-2", std::nullopt},
      {"+2", std::nullopt},
      {"1.5", std::nullopt},
      {"2x", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"two", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"0x2", std::nullopt},
  };
  for (const TextRow& row : rows) EXPECT_EQ(scaleFromSetting(row.text), row.scale) << row.text;
}

// The scale is dpi divided by 96, rounded down, but at least 1: 191.9/96 is about 1.999, so 1, and
// 288/96 is 3. Zero, negative, non-finite values and 64*96 are refused.
TEST(DesktopScale, DpiGivesTheWholeFactorOf96) {
  const struct {
    double dpi;
    std::optional<int> scale;
  } rows[] = {
      {96, 1},
      {72, 1},
      {1, 1},
      {120, 1},
      {144, 1},  // 150 %: no whole factor yet.
      {191.9, 1},
      {192, 2},
      {240, 2},
      {288, 3},
      {384, 4},
      {0, std::nullopt},
      {-192, std::nullopt},
      {64 * 96, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const auto& row : rows) EXPECT_EQ(scaleFromDpi(row.dpi), row.scale) << row.dpi;
}

// The value of the Xft.dpi line, wherever it stands among other resources, follows the dpi rule:
// 192.0 gives 2 and 144 gives 1. Spaces around name, colon and value and a CR before the newline
// are allowed; a missing colon, an empty value, trailing text, a negative number, nan or a value
// too large for a double give nothing.
TEST(DesktopScale, XftDpiIsReadFromTheResourceDatabase) {
  const TextRow rows[] = {
      {"Xft.dpi:\t192\n", 2},
      {"Xft.dpi: 96", 1},
      {"Xft.dpi:\t144\n", 1},
      {"*customization:\t-color\nXft.antialias:\t1\nXft.dpi:\t288\nXft.hinting:\t1\n", 3},
      {"Xft.dpi:\t192.0\r\n", 2},
      {"  Xft.dpi  :  240  \n", 2},
      {"", std::nullopt},
      {"Xft.antialias:\t1\n", std::nullopt},
      {"Xft.dpix:\t192\n", std::nullopt},
      {"Xft.dpi\t192\n", std::nullopt},
      {"Xft.dpi:\n", std::nullopt},
      {"Xft.dpi:\tlarge\n", std::nullopt},
      {"Xft.dpi:\t192dpi\n", std::nullopt},
      {"Xft.dpi:\t-192\n", std::nullopt},
      {"Xft.dpi:\tnan\n", std::nullopt},
      {"Xft.dpi:\t1e400\n", std::nullopt},
  };
  for (const TextRow& row : rows) EXPECT_EQ(scaleFromResources(row.text), row.scale) << row.text;
}

// The result is the largest factor not above the one asked for that leaves width/factor at least
// 800 and height/factor at least 480, and never less than 1: 1920/3 = 640 is too narrow, so 2;
// 3840/5 = 768, so 4; a factor of a million on 2560x1600 ends at 3.
TEST(DesktopScale, FactorLeavesTheProgramAScreenOfAtLeast800By480) {
  const struct {
    int factor;
    int width;
    int height;
    int fitting;
  } rows[] = {
      {2, 3840, 2160, 2}, {3, 3840, 2160, 3}, {4, 3840, 2160, 4},       {5, 3840, 2160, 4},
      {2, 1920, 1080, 2}, {3, 1920, 1080, 2}, {2, 1280, 720, 1},        {2, 1024, 768, 1},
      {1, 640, 480, 1},   {2, 640, 480, 1},   {1000000, 2560, 1600, 3},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(scaleThatFits(row.factor, row.width, row.height), row.fitting)
        << row.factor << " on " << row.width << "x" << row.height;
  }
}

}  // namespace
