// Writes the picture of the window as built from the layout, before any handler has run, for the
// documentation; it is left in the build directory.
#ifndef _WIN32
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frontend/native_control.h"
#include "frontend/tests/built_window.h"
#include "platform/windows/screenshot.h"

namespace {

std::uint32_t bigEndian(const unsigned char* bytes) {
  return std::uint32_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

TEST(MainWindowScreenshot, WritesThePictureOfTheBuiltWindow) {
  BuiltWindow window;
  ASSERT_TRUE(window.built_ok);
  // Subclassed as in the program: the group boxes' insides are the front end's to fill.
  nativeControls().editBrush = CreateSolidBrush(RGB(255, 255, 255));
  attachNativeControls(window.built);
  ShowWindow(window.built.window, SW_SHOWNA);
  const std::filesystem::path path =
      std::filesystem::path(ALCOHOL75_PICTURES_DIR) / "main-window.png";
  ASSERT_TRUE(platform::writeWindowScreenshot(window.built.window, path.string()));
  std::ifstream file(path, std::ios::binary);
  unsigned char header[24] = {};
  file.read(reinterpret_cast<char*>(header), sizeof(header));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
  EXPECT_EQ(bigEndian(header + 16), 535u);
  EXPECT_EQ(bigEndian(header + 20), 325u);
  DeleteObject(nativeControls().editBrush);
  nativeControls().editBrush = nullptr;
}

}  // namespace
#endif
