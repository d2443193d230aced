#pragma once

#include <optional>
#include <string>

#include "platform/hosts/headless_host.h"
#include "platform/hosts/host.h"

namespace platform {

// The host in a web page, compiled to WebAssembly: the program's top-level windows, frames and
// all, are shown together in the page's canvas, and the page's events become the input Windows
// would post. The screen is as large as the headless host's, so windows take the same places
// as in its pictures; the canvas holds just the part of it that the windows cover.
//
// The program's one thread waits for the page inside GetMessage: waitForInput suspends the
// program (Asyncify) until an event handler has queued input, so nothing runs while the user
// does nothing.
class BrowserHost final : public Host {
 public:
  BrowserHost();

  SIZE screenSize() const override {
    return {HeadlessHost::kDefaultWidth, HeadlessHost::kDefaultHeight};
  }
  void present(HWND, const RECT&) override { changed_ = true; }
  // Shows what changed, then sleeps until the page has queued input.
  bool waitForInput() override;
  // The text of the last paste in the page: a page can read the clipboard only when the user
  // pastes.
  std::optional<std::string> desktopClipboardText() override { return pasted_; }
  void setDesktopClipboardText(const std::string& gbk) override;

  // A paste in the page: its text becomes the clipboard's, and the program gets Ctrl+V.
  void paste(const std::string& gbk);
  void noteControlKey(bool down) { controlDown_ = down; }

 private:
  bool changed_ = true;
  bool controlDown_ = false;
  std::optional<std::string> pasted_;
};

// Opens the page's host, makes it the current one and starts taking the page's events.
void installBrowserHost();

}  // namespace platform
