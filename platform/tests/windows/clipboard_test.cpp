// The process clipboard, alone and shared with a desktop.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/windows/clipboard.h"

namespace {

struct DesktopClipboardTest : testing::Test {
  void TearDown() override { platform::connectDesktopClipboard({}); }
};

TEST_F(DesktopClipboardTest, CopiesReachTheDesktopAndPastesComeFromIt) {
  std::string desktopText = "desktop";
  bool desktopHasText = true;
  platform::connectDesktopClipboard({
      [&]() -> std::optional<std::string> {
        if (!desktopHasText) return std::nullopt;
        return desktopText;
      },
      [&](const std::string& text) { desktopText = "copied " + text; },
  });
  EXPECT_EQ(platform::clipboardText(), "desktop");
  platform::setClipboardText("12");
  EXPECT_EQ(desktopText, "copied 12");
  EXPECT_EQ(platform::clipboardText(), "copied 12");
  // A desktop without text leaves the last one known.
  desktopHasText = false;
  EXPECT_EQ(platform::clipboardText(), "copied 12");
}

TEST_F(DesktopClipboardTest, WithoutADesktopTheTextStaysInTheProcess) {
  platform::setClipboardText("95");
  EXPECT_EQ(platform::clipboardText(), "95");
}

}  // namespace
