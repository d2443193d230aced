// What the built window shows, read back pixel by pixel through window DCs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/gbk_literal.h"
#include "frontend/native_control.h"
#include "frontend/tests/built_window.h"
#include "logic/tests/result_sentences.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

class WindowPixels : public ::testing::Test {
 protected:
  // The controls are subclassed and the edit boxes' brush made, as the program does.
  void SetUp() override {
    ASSERT_TRUE(window.built_ok);
    nativeControls().editBrush = CreateSolidBrush(kWhite);
    attachNativeControls(window.built);
    ShowWindow(window.built.window, SW_SHOWNA);
    UpdateWindow(window.built.window);
  }
  void TearDown() override {
    DeleteObject(nativeControls().editBrush);
    nativeControls().editBrush = nullptr;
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

  // The window's client area as the screen shows it, row by row.
  std::vector<COLORREF> clientPixels() {
    RECT client;
    GetClientRect(window.built.window, &client);
    POINT origin{0, 0};
    ClientToScreen(window.built.window, &origin);
    std::vector<COLORREF> pixels;
    const HDC screen = GetDC(nullptr);
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x)
        pixels.push_back(GetPixel(screen, origin.x + x, origin.y + y));
    }
    ReleaseDC(nullptr, screen);
    return pixels;
  }

  BuiltWindow window;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
};

// Where the layout shows plain background: outside every label, edit box and radio button, and
// inside the group boxes away from their frames and titles.
bool isPlainBackground(POINT client, int titleHeight) {
  for (const FormUnit& unit : mainWindowLayout().units) {
    RECT area{unit.left, unit.top, unit.left + unit.width, unit.top + unit.height};
    for (const FormUnit* c = containerOf(unit); c != nullptr; c = containerOf(*c)) {
      OffsetRect(&area, c->left, c->top);
    }
    if (unit.kind == ControlKind::groupBox) {
      RECT inside = area;
      InflateRect(&inside, -3, -3);
      inside.top = area.top + titleHeight + 3;
      if (PtInRect(&area, client) && !PtInRect(&inside, client)) return false;
    } else if (PtInRect(&area, client)) {
      return false;
    }
  }
  return true;
}

TEST_F(WindowPixels, PlainBackgroundIsButtonFaceInsideAndOutsideTheGroupBoxes) {
  const HDC dc = GetDC(window.built.window);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICA metrics;
  GetTextMetricsA(dc, &metrics);
  ReleaseDC(window.built.window, dc);
  RECT client;
  GetClientRect(window.built.window, &client);
  const std::vector<COLORREF> pixels = clientPixels();
  int checked = 0;
  int wrong = 0;
  for (int y = 0; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      if (!isPlainBackground({x, y}, metrics.tmHeight)) continue;
      ++checked;
      const COLORREF color = pixels[std::size_t(y * client.right + x)];
      if (color != face && wrong++ < 5) ADD_FAILURE() << "not button face at " << x << "," << y;
    }
  }
  EXPECT_EQ(wrong, 0) << "of " << checked << " background pixels";
  EXPECT_GT(checked, client.right * client.bottom / 3);
}

// A window closing over the controls exposes a part of them; the group boxes' fill must not wipe
// the controls inside, which a group box does not clip.
TEST_F(WindowPixels, ExposedPartsRepaintAsBefore) {
  const std::vector<COLORREF> before = clientPixels();
  POINT origin{0, 0};
  ClientToScreen(window.built.window, &origin);
  const RECT exposures[] = {
      {150, 100, 380, 190},  // Where the error box sits: across both inner group boxes.
      {60, 40, 300, 90},     // Across the first radio button.
      {0, 0, 529, 300},      // All of it.
      {100, 150, 110, 160},  // Only inside an edit box.
  };
  for (const RECT& exposure : exposures) {
    RECT onScreen = exposure;
    OffsetRect(&onScreen, origin.x, origin.y);
    RedrawWindow(nullptr, &onScreen, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const std::vector<COLORREF> after = clientPixels();
    RECT client;
    GetClientRect(window.built.window, &client);
    int changed = 0;
    for (std::size_t i = 0; i < after.size(); ++i) {
      if (after[i] != before[i] && changed++ < 3) {
        ADD_FAILURE() << "exposing " << exposure.left << "," << exposure.top << " changed "
                      << int(i) % client.right << "," << int(i) / client.right;
      }
    }
    EXPECT_EQ(changed, 0) << exposure.left << "," << exposure.top;
  }
}

TEST_F(WindowPixels, ResultTextIsPureRedOnButtonFace) {
  setCaption(unit_numbers::标签_计算结果, gbkText<kMethod1At95>);
  int redPixels = 0;
  forEachPixel(window.control(unit_numbers::标签_计算结果), [&](int x, int y, COLORREF color) {
    redPixels += color == kRed;
    // Every pixel is the face, the red, or a blend of the two, which keeps green and blue equal.
    EXPECT_EQ(GetGValue(color), GetBValue(color)) << x << "," << y;
  });
  EXPECT_GT(redPixels, 100);
}

TEST_F(WindowPixels, EmptyResultLeavesTheLabelInButtonFace) {
  setCaption(unit_numbers::标签_计算结果, "");
  forEachPixel(window.control(unit_numbers::标签_计算结果),
               [&](int x, int y, COLORREF color) { ASSERT_EQ(color, face) << x << "," << y; });
}

TEST_F(WindowPixels, EditBoxesAreWhiteInsideWithBlackText) {
  for (UnitNumber box :
       {unit_numbers::编辑框_浓度1, unit_numbers::编辑框_体积1, unit_numbers::编辑框_体积2}) {
    int blackPixels = 0;
    int whitePixels = 0;
    forEachPixel(window.control(box), [&](int, int, COLORREF color) {
      blackPixels += color == kBlack;
      whitePixels += color == kWhite;
    });
    EXPECT_GT(blackPixels, 10) << box;
    EXPECT_GT(whitePixels, 400) << box;
    const HDC dc = GetDC(window.control(box));
    EXPECT_EQ(GetPixel(dc, 0, 0), kWhite) << box;
    EXPECT_EQ(GetPixel(dc, 1, 14), kWhite) << box;
    ReleaseDC(window.control(box), dc);
  }
}

TEST_F(WindowPixels, CaptionLabelsAreBlackOnButtonFace) {
  for (const char* name : {gbkText<"标签1">, gbkText<"标签2">, gbkText<"标签3">}) {
    int blackPixels = 0;
    forEachPixel(window.control(std::string_view(name)), [&](int x, int y, COLORREF color) {
      blackPixels += color == kBlack;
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
  const HWND label = window.control(unit_numbers::标签_计算结果);
  setCaption(
      unit_numbers::标签_计算结果,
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
    if (color != kRed) return;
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
