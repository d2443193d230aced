// The process clipboard, alone and shared with a desktop.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/hosts/headless_host.h"
#include "platform/windows/clipboard.h"

namespace {

// A headless screen on a desktop whose clipboard is two strings of the test.
class ClipboardHost final : public platform::Host {
 public:
  // Holds the test's two variables by reference, so the test can change what the desktop offers
  // between calls.
  ClipboardHost(std::string& desktopText, bool& desktopHasText)
      : desktopText_(desktopText), desktopHasText_(desktopHasText) {}

  SIZE screenSize() const override { return screen_.screenSize(); }
  void present(HWND, const RECT&) override {}
  bool waitForInput() override { return false; }
  std::optional<std::string> desktopClipboardText() override {
    if (!desktopHasText_) return std::nullopt;
    return desktopText_;
  }
  void setDesktopClipboardText(const std::string& text) override {
    // The "copied " prefix makes visible that a later paste came back from the desktop rather than
    // from a copy kept in the process.
    desktopText_ = "copied " + text;
  }

 private:
  platform::HeadlessHost screen_;
  std::string& desktopText_;
  bool& desktopHasText_;
};

struct DesktopClipboardTest : testing::Test {
  // Puts back a plain headless host so that later tests do not use a host that refers to this
  // test's local variables.
  void TearDown() override { platform::installHost(std::make_unique<platform::HeadlessHost>()); }
};

TEST_F(DesktopClipboardTest, CopiesReachTheDesktopAndPastesComeFromIt) {
  std::string desktopText = "desktop";
  bool desktopHasText = true;
  platform::installHost(std::make_unique<ClipboardHost>(desktopText, desktopHasText));
  // The first read comes from the desktop's text.
  EXPECT_EQ(platform::clipboardText(), "desktop");
  platform::setClipboardText("12");
  EXPECT_EQ(desktopText, "copied 12");
  EXPECT_EQ(platform::clipboardText(), "copied 12");
  // A desktop without text leaves the last one known.
  desktopHasText = false;
  EXPECT_EQ(platform::clipboardText(), "copied 12");
}

TEST_F(DesktopClipboardTest, WithoutADesktopTheTextStaysInTheProcess) {
  // No ClipboardHost is installed here, so the text is held by the process.
  platform::setClipboardText("95");
  EXPECT_EQ(platform::clipboardText(), "95");
}

}  // namespace
