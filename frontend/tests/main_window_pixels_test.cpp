// What the built window shows, read back pixel by pixel through window DCs.
#include <gtest/gtest.h>

#include <string>

#include "charset/gbk_literal.h"
#include "frontend/tests/built_window.h"

namespace {

const COLORREF red = RGB(255, 0, 0);
const COLORREF black = RGB(0, 0, 0);
const COLORREF white = RGB(255, 255, 255);

class WindowPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(window.built_ok);
    ShowWindow(window.built.window, SW_SHOWNA);
    UpdateWindow(window.built.window);
  }

  void setCaption(UnitNumber label, const std::string& text) {
    SetWindowTextA(window.control(label), text.c_str());
    InvalidateRect(window.control(label), nullptr, FALSE);
    UpdateWindow(window.built.window);
  }

  // Calls visit(x, y, colour) for every client pixel of the control.
  template <typename Visit>
  void forEachPixel(HWND control, Visit visit) {
    RECT client;
    GetClientRect(control, &client);
    const HDC dc = GetDC(control);
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) visit(x, y, GetPixel(dc, x, y));
    }
    ReleaseDC(control, dc);
  }

  BuiltWindow window;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
};

TEST_F(WindowPixels, ResultTextIsPureRedOnButtonFace) {
  setCaption(units::标签_计算结果, gbkText<"需要添加浓度为95的酒精体积是：789.47 ml">);
  int redPixels = 0;
  forEachPixel(window.control(units::标签_计算结果), [&](int x, int y, COLORREF color) {
    redPixels += color == red;
    // Every pixel is the face, the red, or a blend of the two, which keeps green and blue equal.
    EXPECT_EQ(GetGValue(color), GetBValue(color)) << x << "," << y;
  });
  EXPECT_GT(redPixels, 100);
}

TEST_F(WindowPixels, EmptyResultLeavesTheLabelInButtonFace) {
  setCaption(units::标签_计算结果, "");
  forEachPixel(window.control(units::标签_计算结果),
               [&](int x, int y, COLORREF color) { ASSERT_EQ(color, face) << x << "," << y; });
}

TEST_F(WindowPixels, EditBoxesAreWhiteInsideWithBlackText) {
  for (UnitNumber box : {units::编辑框_浓度1, units::编辑框_体积1, units::编辑框_体积2}) {
    int blackPixels = 0;
    int whitePixels = 0;
    forEachPixel(window.control(box), [&](int, int, COLORREF color) {
      blackPixels += color == black;
      whitePixels += color == white;
    });
    EXPECT_GT(blackPixels, 10) << box;
    EXPECT_GT(whitePixels, 400) << box;
    const HDC dc = GetDC(window.control(box));
    EXPECT_EQ(GetPixel(dc, 0, 0), white) << box;
    EXPECT_EQ(GetPixel(dc, 1, 14), white) << box;
    ReleaseDC(window.control(box), dc);
  }
}

TEST_F(WindowPixels, CaptionLabelsAreBlackOnButtonFace) {
  for (const char* name : {gbkText<"标签1">, gbkText<"标签2">, gbkText<"标签3">}) {
    int blackPixels = 0;
    forEachPixel(window.control(std::string_view(name)), [&](int x, int y, COLORREF color) {
      blackPixels += color == black;
      EXPECT_TRUE(GetRValue(color) == GetGValue(color) && GetGValue(color) == GetBValue(color))
          << name << " " << x << "," << y;
    });
    EXPECT_GT(blackPixels, 50) << name;
  }
}

// The rows and the leftmost and rightmost columns that hold red, per text line.
struct InkBand {
  int firstRow = -1, lastRow = -1, left = 1 << 20, right = -1;
};

TEST_F(WindowPixels, LongResultWrapsOntoCentredLinesFromTheTopEdge) {
  const HWND label = window.control(units::标签_计算结果);
  setCaption(
      units::标签_计算结果,
      gbkText<"高浓度酒精度应在75-100之间 高浓度酒精度应在75-100之间 高浓度酒精度应在75-100之间 "
              "高浓度酒精度应在75-100之间">);
  const HDC dc = GetDC(label);
  TEXTMETRICA metrics;
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  GetTextMetricsA(dc, &metrics);
  ReleaseDC(label, dc);
  const int lineHeight = metrics.tmHeight;
  InkBand lines[3];
  forEachPixel(label, [&](int x, int y, COLORREF color) {
    if (color != red) return;
    ASSERT_LT(y / lineHeight, 3) << y;
    InkBand& band = lines[y / lineHeight];
    if (band.firstRow < 0) band.firstRow = y;
    band.lastRow = y;
    band.left = std::min(band.left, x);
    band.right = std::max(band.right, x);
  });
  RECT client;
  GetClientRect(label, &client);
  ASSERT_GE(lines[0].firstRow, 0);
  ASSERT_GE(lines[1].firstRow, 0) << "the text did not wrap";
  EXPECT_LT(lines[0].firstRow, lineHeight / 2) << "the first line does not start at the top";
  for (const InkBand& band : {lines[0], lines[1]}) {
    const int leftMargin = band.left;
    const int rightMargin = client.right - 1 - band.right;
    EXPECT_NEAR(leftMargin, rightMargin, 3) << band.firstRow;
  }
  EXPECT_GT(lines[1].left, lines[0].left) << "the shorter second line should be indented";
}

}  // namespace
