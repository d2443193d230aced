/*
 * Checks icon resources and window screenshots. The default icon is loaded with LoadImageA and
 * drawn with DrawIconEx onto a blue window; unknown names, kinds and ids fail.
 * writeWindowScreenshot writes a PNG of the window's rectangle cut to the screen, and fails for an
 * unwritable path or a destroyed window.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/tests/test_windows.h"
#include "platform/windows/screenshot.h"

namespace {

TEST(Icons, DefaultIconLoadsAtTheAskedSizeAndDrawsWithAlpha) {
  useFreshScreen();
  const HICON icon = static_cast<HICON>(
      LoadImageA(GetModuleHandleA(nullptr), "DEFAULT_ICON", IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
  ASSERT_NE(icon, nullptr);
  const HWND window = createPainted(nullptr, WS_POPUP, {0, 0, 40, 40}, RGB(0, 0, 255));
  ShowWindow(window, SW_SHOWNA);
  UpdateWindow(window);
  const HDC dc = GetDC(window);
  EXPECT_TRUE(DrawIconEx(dc, 0, 0, icon, 16, 16, 0, nullptr, DI_NORMAL));
  int changed = 0;
  for (int y = 0; y < 40; ++y) {
    // Counts the pixels of the 40 × 40 window that are no longer blue.
    for (int x = 0; x < 40; ++x) changed += GetPixel(dc, x, y) != RGB(0, 0, 255);
  }
  ReleaseDC(window, dc);
  EXPECT_GT(changed, 20);
  EXPECT_LE(changed, 16 * 16) << "the icon draws only inside its 16 x 16 square";
  EXPECT_TRUE(DestroyIcon(icon));
  // The handle was freed by the first call, so a second DestroyIcon fails.
  EXPECT_FALSE(DestroyIcon(icon));
  DestroyWindow(window);
}

TEST(Icons, UnknownNamesAndKindsFailWithNull) {
  EXPECT_EQ(LoadImageA(nullptr, "NO_SUCH_ICON", IMAGE_ICON, 16, 16, 0), nullptr);
  EXPECT_EQ(GetLastError(), DWORD(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(LoadImageA(nullptr, "DEFAULT_ICON", IMAGE_BITMAP, 16, 16, 0), nullptr);
  // An integer id for which no icon resource exists fails like an unknown name.
  EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(1), IMAGE_ICON, 16, 16, 0), nullptr);
}

TEST(Screenshot, WritesTheWindowRectangleAsPng) {
  useFreshScreen();
  const HWND window =
      createPainted(nullptr, WS_CAPTION | WS_SYSMENU, {1000, 700, 1100, 760}, RGB(0, 255, 0));
  SetWindowTextA(window, "title");
  ShowWindow(window, SW_SHOW);
  const auto path = std::filesystem::temp_directory_path() / "alcohol75_screenshot_test.png";
  ASSERT_TRUE(platform::writeWindowScreenshot(window, path.string()));
  std::ifstream file(path, std::ios::binary);
  unsigned char header[24] = {};
  file.read(reinterpret_cast<char*>(header), sizeof(header));
  // Reads a big-endian 32-bit value. A PNG's width sits at byte 16 and its height at byte 20,
  // after the 8-byte signature and the IHDR chunk's length and type.
  const auto wordAt = [&](int at) {
    return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
  };
  // 1024 − 1000 = 24 columns lie on screen. The height is 760 − 700 = 60, the outer rectangle,
  // caption included.
  EXPECT_EQ(wordAt(16), 24) << "cut at the screen's right edge";
  EXPECT_EQ(wordAt(20), 60);
  std::filesystem::remove(path);
  EXPECT_FALSE(platform::writeWindowScreenshot(window, "/nonexistent-dir/x.png"));
  DestroyWindow(window);
  // A destroyed window gives no screenshot.
  EXPECT_FALSE(platform::writeWindowScreenshot(window, path.string()));
}

}  // namespace
