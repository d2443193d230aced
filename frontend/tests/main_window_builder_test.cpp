/*
 * Builds the main window through BuiltWindow and compares it with mainWindowLayout. The checks
 * cover each control's parent, id, placement, text, class, exact styles and initial state; the Z
 * order of siblings; the top-level window's styles and icons; centring on several screen sizes
 * under the headless host; and building again after destruction.
 */
#include "frontend/main_window_builder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/gbk_literal.h"
#include "frontend/tests/built_window.h"

namespace {

std::string classNameOf(HWND window) {
  char name[64] = {};
  // A 64-byte zeroed buffer; longer class names are cut, which none of the expected names needs.
  GetClassNameA(window, name, sizeof(name));
  return name;
}

RECT rectInParent(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  // GetWindowRect gives screen coordinates; a null source maps them into the parent's client
  // coordinates, and the RECT is passed as its two corner POINTs.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST(MainWindowBuilder, ControlsHaveTheirParentsIdsPlacesAndTexts) {
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  for (const FormUnit& unit : mainWindowLayout().units) {
    const HWND control = window.control(unit.unitNumber);
    const FormUnit* container = containerOf(unit);
    // Units with a container sit inside that container's control, so their left and top are
    // relative to it; the rest are direct children of the main window.
    const HWND parent = container ? window.control(container->unitNumber) : window.built.window;
    EXPECT_EQ(GetParent(control), parent) << unit.name;
    EXPECT_EQ(GetDlgCtrlID(control), controlIdOf(unit)) << unit.name;
    const RECT place = rectInParent(control);
    EXPECT_EQ(place.left, unit.left) << unit.name;
    EXPECT_EQ(place.top, unit.top) << unit.name;
    EXPECT_EQ(place.right - place.left, unit.width) << unit.name;
    EXPECT_EQ(place.bottom - place.top, unit.height) << unit.name;
    EXPECT_EQ(windowText(control), unit.text) << unit.name;
    EXPECT_TRUE(IsWindowEnabled(control)) << unit.name;
    EXPECT_TRUE(GetWindowLongA(control, GWL_STYLE) & WS_VISIBLE) << unit.name;
  }
  // Building does not show the window.
  EXPECT_FALSE(IsWindowVisible(window.built.window));
}

TEST(MainWindowBuilder, ControlsHaveTheNativeClassesAndStyles) {
  struct Row {
    const char* name;
    const char* className;
    DWORD style;
    DWORD exStyle;
  } const rows[] = {
      {gbkText<"编辑框_浓度1">, "EDIT", ES_AUTOHSCROLL | ES_CENTER | WS_TABSTOP, WS_EX_CLIENTEDGE},
      {gbkText<"编辑框_体积1">, "EDIT", ES_AUTOHSCROLL | ES_CENTER | WS_TABSTOP, WS_EX_CLIENTEDGE},
      {gbkText<"编辑框_体积2">, "EDIT", ES_AUTOHSCROLL | ES_CENTER | WS_TABSTOP, WS_EX_CLIENTEDGE},
      {gbkText<"分组框1">, "BUTTON", BS_GROUPBOX | BS_LEFT, 0},
      {gbkText<"分组框4">, "BUTTON", BS_GROUPBOX | BS_LEFT, 0},
      {gbkText<"单选框1">, "BUTTON",
       BS_AUTORADIOBUTTON | BS_MULTILINE | BS_LEFT | BS_VCENTER | WS_TABSTOP, 0},
      {gbkText<"单选框2">, "BUTTON",
       BS_AUTORADIOBUTTON | BS_MULTILINE | BS_LEFT | BS_VCENTER | WS_TABSTOP, 0},
      {gbkText<"标签1">, "Alcohol75Label", 0, 0},
      {gbkText<"标签_计算结果">, "Alcohol75Label", 0, 0},
  };
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  for (const Row& row : rows) {
    const HWND control = window.control(std::string_view(row.name));
    EXPECT_EQ(classNameOf(control), row.className) << row.name;
    // Compared with equality, so any style bit beyond the listed ones fails.
    EXPECT_EQ(DWORD(GetWindowLongA(control, GWL_STYLE)),
              WS_CHILD | WS_CLIPSIBLINGS | WS_VISIBLE | row.style)
        << row.name;
    EXPECT_EQ(DWORD(GetWindowLongA(control, GWL_EXSTYLE)), row.exStyle) << row.name;
  }
}

TEST(MainWindowBuilder, InitialStatesOfEditBoxesAndRadioButtons) {
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  EXPECT_EQ(SendMessageA(window.control(unit_numbers::单选框1), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessageA(window.control(unit_numbers::单选框2), BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // The 4 is the layout's maxLength for 编辑框_浓度1; 编辑框_体积1's maxLength of 0 leaves the edit
  // control's large default, hence the check above 30000 below.
  EXPECT_EQ(SendMessageA(window.control(unit_numbers::编辑框_浓度1), EM_GETLIMITTEXT, 0, 0), 4);
  for (UnitNumber box :
       {unit_numbers::编辑框_浓度1, unit_numbers::编辑框_体积1, unit_numbers::编辑框_体积2}) {
    // Seeded with 99 so that a value EM_GETSEL never writes cannot pass as 0.
    DWORD start = 99, end = 99;
    SendMessageA(window.control(box), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u) << box;
    EXPECT_EQ(end, 0u) << box;
  }
  EXPECT_GT(SendMessageA(window.control(unit_numbers::编辑框_体积1), EM_GETLIMITTEXT, 0, 0), 30000);
}

std::vector<std::string> namesTopToBottom(const BuiltWindow& window, HWND parent) {
  std::vector<std::string> names;
  // GW_CHILD starts at the top of the Z order, and GW_HWNDNEXT moves downward.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Each control id maps back to its unit name.
    names.push_back(findFormUnitByControlId(GetDlgCtrlID(child))->name);
  }
  (void)window;
  return names;
}

TEST(MainWindowBuilder, SiblingsAreStackedInUnitOrder) {
  using Names = std::vector<std::string>;
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  // Lower unit order sits higher: 标签_计算结果 (order 9) above 分组框2 (10) above 分组框1 (13).
  EXPECT_EQ(namesTopToBottom(window, window.built.window),
            (Names{gbkText<"标签_计算结果">, gbkText<"分组框2">, gbkText<"分组框1">}));
  EXPECT_EQ(namesTopToBottom(window, window.control(std::string_view(gbkText<"分组框1">))),
            (Names{gbkText<"单选框2">, gbkText<"单选框1">}));
  EXPECT_EQ(namesTopToBottom(window, window.control(std::string_view(gbkText<"分组框2">))),
            (Names{gbkText<"分组框4">, gbkText<"分组框3">}));
  EXPECT_EQ(namesTopToBottom(window, window.control(std::string_view(gbkText<"分组框3">))),
            (Names{gbkText<"标签2">, gbkText<"编辑框_体积1">, gbkText<"编辑框_浓度1">,
                   gbkText<"标签1">}));
  EXPECT_EQ(namesTopToBottom(window, window.control(std::string_view(gbkText<"分组框4">))),
            (Names{gbkText<"标签3">, gbkText<"编辑框_体积2">}));
}

TEST(MainWindowBuilder, WindowHasItsTitleStyleAndIcons) {
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  const HWND main = window.built.window;
  EXPECT_EQ(windowText(main), mainWindowLayout().window.title);
  const DWORD style = DWORD(GetWindowLongA(main, GWL_STYLE));
  // Caption, system menu and minimize box are required; a sizing frame and a maximize box are
  // forbidden, matching the layout's resizable and maximizeBox set to false.
  const DWORD wanted = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  EXPECT_EQ(style & wanted, wanted);
  EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CHILD | WS_POPUP | WS_VISIBLE), 0u);
  EXPECT_EQ(GetParent(main), nullptr);
  EXPECT_EQ(classNameOf(main), "Alcohol75MainWindow");
  // Both the big and the small icon are set.
  EXPECT_NE(SendMessageA(main, WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageA(main, WM_GETICON, ICON_SMALL, 0), 0);
}

#ifndef _WIN32
// Centring divides the leftover by 2 with truncation toward zero and no clamping. On 1024x768,
// (1024 - 535) / 2 = 244 and (768 - 325) / 2 = 221. On 400x300, (400 - 535) / 2 = -67 and (300 -
// 325) / 2 = -12, so the window goes off screen.
TEST(MainWindowBuilder, WindowIsCentredOnTheScreen) {
  struct Row {
    int screenWidth, screenHeight, left, top;
  } const rows[] = {{1024, 768, 244, 221},
                    {1920, 1080, 692, 377},
                    {800, 600, 132, 137},
                    {535, 325, 0, 0},
                    {400, 300, -67, -12}};
  for (const Row& row : rows) {
    BuiltWindow window(row.screenWidth, row.screenHeight);
    ASSERT_TRUE(window.built_ok);
    RECT outer;
    GetWindowRect(window.built.window, &outer);
    EXPECT_EQ(outer.left, row.left) << row.screenWidth;
    EXPECT_EQ(outer.top, row.top) << row.screenWidth;
    // The layout's 535 by 325 is the outer window size, frame included.
    EXPECT_EQ(outer.right - outer.left, 535) << row.screenWidth;
    EXPECT_EQ(outer.bottom - outer.top, 325) << row.screenWidth;
  }
}
#endif

TEST(MainWindowBuilder, TheWindowCanBeBuiltAgainAfterDestruction) {
  HWND first = nullptr;
  {
    BuiltWindow window;
    ASSERT_TRUE(window.built_ok);
    first = window.built.window;
  }
  // The destructor really destroys the window, and a second build then succeeds.
  EXPECT_FALSE(IsWindow(first));
  BuiltWindow again;
  EXPECT_TRUE(again.built_ok);
}

}  // namespace
