// GDI as the front end uses it: the default GUI font, measuring and drawing text.
#include <gtest/gtest.h>

#include "api_windows.h"

namespace {

class TextDrawing : public ::testing::Test {
 protected:
  RecordingWindows windows;
  HWND window = windows.create(nullptr, WS_POPUP | WS_VISIBLE, {10, 10, 310, 110});
  HDC dc = nullptr;

  void SetUp() override {
    handleWaitingMessages();
    dc = GetDC(window);
    SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  }
  void TearDown() override { ReleaseDC(window, dc); }
  SIZE extent(const char* text) {
    SIZE size{-1, -1};
    GetTextExtentPoint32A(dc, text, int(strlen(text)), &size);
    return size;
  }
};

// Widths add up and the height is the font's, whatever the text; the empty text has no width.
TEST_F(TextDrawing, ExtentsAddUpAndKeepTheFontsHeight) {
  TEXTMETRICA metrics{};
  ASSERT_TRUE(GetTextMetricsA(dc, &metrics));
  EXPECT_GT(metrics.tmHeight, 0);
  EXPECT_EQ(extent("").cx, 0);
  EXPECT_EQ(extent("100").cx, extent("1").cx + extent("00").cx);
  for (const char* text : {"1", "ml", "\xBE\xC6\xBE\xAB"}) {
    EXPECT_GT(extent(text).cx, 0) << text;
    EXPECT_EQ(extent(text).cy, metrics.tmHeight) << text;
  }
}

// DT_CALCRECT measures without drawing: one line as wide as the text, as high as the font.
TEST_F(TextDrawing, DrawTextMeasuresOneLine) {
  RECT rect{5, 7, 5, 7};
  const int height = DrawTextA(dc, "75.5 ml", -1, &rect, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(height, rect.bottom - rect.top);
  EXPECT_EQ(rect.left, 5);
  EXPECT_EQ(rect.top, 7);
  EXPECT_EQ(rect.right - rect.left, extent("75.5 ml").cx);
}

// Text is drawn in the text colour inside its rectangle; a transparent background leaves the
// rest of the rectangle as it was.
TEST_F(TextDrawing, DrawsInTheTextColourOnATransparentBackground) {
  RECT area{0, 0, 300, 100};
  const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  FillRect(dc, &area, white);
  DeleteObject(white);
  EXPECT_EQ(SetTextColor(dc, RGB(255, 0, 0)), RGB(0, 0, 0)) << "black by default";
  EXPECT_EQ(SetBkMode(dc, TRANSPARENT), OPAQUE) << "opaque by default";
  RECT text{10, 10, 200, 40};
  DrawTextA(dc, "8888", -1, &text, DT_SINGLELINE | DT_LEFT | DT_TOP | DT_NOPREFIX);
  int red = 0, white_ = 0, other = 0;
  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 300; ++x) {
      const COLORREF pixel = GetPixel(dc, x, y);
      const bool inside = x >= 10 && x < 200 && y >= 10 && y < 40;
      if (pixel == RGB(255, 0, 0)) {
        EXPECT_TRUE(inside) << x << "," << y;
        ++red;
      } else if (pixel == RGB(255, 255, 255)) {
        ++white_;
      } else {
        ++other;  // Smoothed edges of the glyphs, where the font has them.
      }
    }
  }
  EXPECT_GT(red, 0);
  EXPECT_GT(white_, 300 * 100 - 190 * 30);
}

TEST_F(TextDrawing, SelectObjectReturnsWhatWasSelected) {
  const HGDIOBJ font = GetStockObject(DEFAULT_GUI_FONT);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(SelectObject(dc, font), font);
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  EXPECT_NE(oldBrush, nullptr);
  EXPECT_EQ(SelectObject(dc, oldBrush), brush);
  EXPECT_TRUE(DeleteObject(brush));
}

}  // namespace
