/*
 * Checks GDI text measuring and DrawTextA with the default GUI font, through a fixture that
 * selects that font into a screen DC and notes its line height; every expected height is a whole
 * multiple of it.
 */
#include <gtest/gtest.h>

#include <string>

#include "charset/gbk_literal.h"
#include "platform/tests/test_windows.h"

namespace {

class DrawText : public ::testing::Test {
 protected:
  void SetUp() override {
    useFreshScreen();
    dc = GetDC(nullptr);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    lineHeight = metrics.tmHeight;
  }
  void TearDown() override { ReleaseDC(nullptr, dc); }

  int width(const std::string& text) {
    SIZE size;
    GetTextExtentPoint32A(dc, text.data(), int(text.size()), &size);
    return size.cx;
  }

  HDC dc = nullptr;
  int lineHeight = 0;
};

// The default GUI font is 12 pixels high: Chinese characters 12 wide, Latin ones half of that.
TEST_F(DrawText, DefaultGuiFontMeasuresTwelvePixels) {
  EXPECT_EQ(lineHeight, 12);
  EXPECT_EQ(width(gbkText<"酒精">), 24);
  EXPECT_EQ(width("95"), 12);
  EXPECT_EQ(width(""), 0);
}

TEST_F(DrawText, LinesFollowBreaksAndWrapping) {
  struct Row {
    const char* text;
    UINT format;
    int boxWidth;
    int lines;
  } const rows[] = {
      {gbkText<"计算\r\n需要">, DT_WORDBREAK, 400, 2},
      {gbkText<"计算\r\n需要">, 0, 400, 2},
      {gbkText<"计算\r\n需要">, DT_SINGLELINE, 400, 1},
      {gbkText<"酒精酒精酒精">, DT_WORDBREAK, 48, 2},
      {gbkText<"酒精酒精酒精">, DT_WORDBREAK, 36, 2},
      {gbkText<"酒精酒精酒精">, 0, 36, 1},
      {"one two three", DT_WORDBREAK, 30, 3},
      {"one two three", DT_WORDBREAK, 50, 2},
      {"", DT_WORDBREAK, 50, 1},
  };
  for (const Row& row : rows) {
    RECT box{0, 0, row.boxWidth, 100};
    // DT_CALCRECT only measures: the returned height is checked and box is narrowed. Six 12-wide
    // characters (72 pixels) in a width of 36 fit three per line, so two lines and 24 pixels;
    // without DT_WORDBREAK they stay on one.
    const int height = DrawTextA(dc, row.text, -1, &box, row.format | DT_CALCRECT);
    EXPECT_EQ(height, row.lines * lineHeight) << row.text << " in " << row.boxWidth;
    // Only a wrapped text must fit the given width; the others may run past it, so 1000 is just a
    // loose bound.
    EXPECT_LE(box.right, row.format & DT_WORDBREAK ? row.boxWidth : 1000) << row.text;
  }
}

TEST_F(DrawText, SingleLinePlacement) {
  const HWND window = createPainted(nullptr, WS_POPUP, {0, 0, 200, 100}, RGB(255, 255, 255));
  ShowWindow(window, SW_SHOWNA);
  UpdateWindow(window);
  const HDC windowDc = GetDC(window);
  SetBkMode(windowDc, TRANSPARENT);
  RECT box{0, 0, 200, 100};
  // With lineHeight 12 the expected return is (100 + 12) / 2 = 56, the bottom of a line centred in
  // 100 pixels.
  EXPECT_EQ(DrawTextA(windowDc, "1", -1, &box, DT_SINGLELINE | DT_VCENTER | DT_RIGHT),
            (100 + lineHeight) / 2);
  EXPECT_EQ(DrawTextA(windowDc, "1", -1, &box, DT_SINGLELINE | DT_BOTTOM), 100);
  int inkTop = 100, inkLeft = 200;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 200; ++x) {
      // Only ink right of x = 100 counts, so the bottom-left "1" from the DT_BOTTOM draw is left
      // out and just the right-aligned, centred one is measured.
      if (GetPixel(windowDc, x, y) != RGB(255, 255, 255) && x > 100) {
        inkTop = std::min(inkTop, y);
        inkLeft = std::min(inkLeft, x);
      }
    }
  }
  ReleaseDC(window, windowDc);
  EXPECT_GE(inkTop, (100 - lineHeight) / 2);
  EXPECT_LT(inkTop, 50);
  EXPECT_GE(inkLeft, 200 - width("1"));
  DestroyWindow(window);
}

}  // namespace
