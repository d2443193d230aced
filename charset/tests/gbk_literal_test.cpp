/*
 * Checks the compile-time GBK literals against the C library's iconv GBK encoder, on sample
 * strings and on every table entry, alongside static checks of sizes and bytes.
 */
#include "charset/gbk_literal.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>
#include <string_view>

namespace {

// The C library's GBK encoder, the reference the literals must agree with.
std::string iconvGbk(std::string_view utf8) {
  const iconv_t converter = iconv_open("GBK", "UTF-8");
  // Failures come back as text, so EXPECT_EQ shows them instead of the test stopping.
  if (converter == reinterpret_cast<iconv_t>(-1)) return "(no iconv GBK)";
  // Twice the input is room enough, since no character takes more bytes in GBK than in UTF-8.
  std::string out(utf8.size() * 2, '\0');
  // iconv takes its input as char**, though it only reads it.
  char* input = const_cast<char*>(utf8.data());
  char* output = out.data();
  std::size_t inputLeft = utf8.size();
  std::size_t outputLeft = out.size();
  const std::size_t result = iconv(converter, &input, &inputLeft, &output, &outputLeft);
  iconv_close(converter);
  if (result == std::size_t(-1)) return "(iconv refused)";
  out.resize(out.size() - outputLeft);
  return out;
}

std::string_view utf8(std::u8string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size()};
}

// 配置 and 酒精 take four bytes each, 75 takes two and ° two, and the zero byte makes 13.
static_assert(sizeof(gbkText<"配置75°酒精">) == 13, "a double-byte character takes two bytes");
static_assert(sizeof(gbkText<"Abc">) == 4);
// Two characters of two bytes each: byte 3 is the second character's trail and byte 4 is the zero.
static_assert(gbkText<"确定">[0] == '\xC8' && gbkText<"确定">[3] == '\xA8' &&
              gbkText<"确定">[4] == '\0');

TEST(GbkLiteral, AgreesWithTheCLibrarysGbk) {
  struct Row {
    std::u8string_view utf8;
    std::string_view gbk;
  };
  const Row rows[] = {
      {u8"", std::string_view(gbkText<"">)},
      {u8"MainWindow", std::string_view(gbkText<"MainWindow">)},
      {u8"配置75°酒精——By:Velmora", std::string_view(gbkText<"配置75°酒精——By:Velmora">)},
      {u8" 给定高浓度酒精的量\r\n计算需要添加的水的量",
       std::string_view(gbkText<" 给定高浓度酒精的量\r\n计算需要添加的水的量">)},
      {u8"９５．５　－＋ｅＥ！～☆★", std::string_view(gbkText<"９５．５　－＋ｅＥ！～☆★">)},
      {u8"出错啦！ 高浓度酒精度应在75-100之间",
       std::string_view(gbkText<"出错啦！ 高浓度酒精度应在75-100之间">)},
      {u8"€·¤§", std::string_view(gbkText<"€·¤§">)},
      {u8"丂亐龥﨩", std::string_view(gbkText<"丂亐龥﨩">)},  // GBK beyond GB2312
  };
  for (const Row& row : rows) EXPECT_EQ(row.gbk, iconvGbk(utf8(row.utf8))) << utf8(row.utf8);
}

TEST(GbkLiteral, KeepsAZeroByteInside) {
  // Two double-byte characters around the zero make 5 bytes; sizeof also counts the final zero,
  // hence the minus one.
  const auto& text = gbkText<"９\0５">;
  EXPECT_EQ(std::string_view(text, sizeof(text) - 1), std::string_view("\xA3\xB9\0\xA3\xB5", 5));
}

// The UTF-8 form of a character of the basic plane beyond ASCII.
std::string utf8Of(std::uint32_t code) {
  if (code < 0x800) return {char(0xC0 | code >> 6), char(0x80 | (code & 0x3F))};
  return {char(0xE0 | code >> 12), char(0x80 | (code >> 6 & 0x3F)), char(0x80 | (code & 0x3F))};
}

std::string gbkOf(std::uint16_t gbk) {
  if (gbk <= 0xFF) return std::string(1, char(gbk));
  return {char(gbk >> 8), char(gbk & 0xFF)};
}

// Every character of the table, encoded as UTF-8, must come out of iconv as the table's bytes.
TEST(GbkLiteral, TableIsTheCLibrarysGbk) {
  int wrong = 0;
  for (const std::uint32_t entry : charset::kUnicodeToGbkTable) {
    const std::uint32_t code = entry >> 16;
    // Every wrong entry is counted, but only the first ten are reported.
    if (iconvGbk(utf8Of(code)) != gbkOf(std::uint16_t(entry)) && ++wrong <= 10) {
      ADD_FAILURE() << "U+" << std::hex << code;
    }
  }
  EXPECT_EQ(wrong, 0);
  // Guards against a table cut short.
  EXPECT_GT(std::size(charset::kUnicodeToGbkTable), 21000u);
}

}  // namespace
