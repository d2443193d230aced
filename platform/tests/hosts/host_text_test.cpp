// Texts crossing between the program's GBK and the desktop's UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "charset/gbk_literal.h"
#include "platform/hosts/host_text.h"

namespace {

// u8 literals stay UTF-8 whatever the execution character set; plain ones here are GBK.
std::string utf8(std::u8string_view text) {
  return std::string(text.begin(), text.end());
}

TEST(HostText, ChineseTextGoesBothWays) {
  const std::string gbk = gbkText<"配置75°酒精——出错啦！">;
  const std::string desktop = utf8(u8"配置75°酒精——出错啦！");
  EXPECT_EQ(platform::desktopTextOf(gbk), desktop);
  EXPECT_EQ(platform::programTextOf(desktop), gbk);
}

TEST(HostText, WhatTheOtherSideCannotWriteBecomesAQuestionMark) {
  struct Row {
    std::string input;
    std::string expected;
    bool toGbk;
  };
  const Row rows[] = {
      {utf8(u8"a😀b"), "a?b", true},     // No GBK character for an emoji.
      {utf8(u8"1\u00A0"), "1?", true},  // Nor for a no-break space.
      {"a\xFF"
       "b",
       utf8(u8"a?b"), false},          // 0xFF is no GBK byte.
      {"9\x81", utf8(u8"9?"), false},  // A lead byte without its trail.
  };
  for (const Row& row : rows) {
    const std::string converted =
        row.toGbk ? platform::programTextOf(row.input) : platform::desktopTextOf(row.input);
    EXPECT_EQ(converted, row.expected) << row.input;
  }
}

}  // namespace
