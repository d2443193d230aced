#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The clipboard of this process: one text in the system's code page (GBK). Edit controls copy to
// it and paste from it; a host may fill it from the desktop's clipboard.
void setClipboardText(std::string_view text);
const std::string& clipboardText();

// A desktop host shares the clipboard with the other programs: every text set is handed to
// `write`, and every read first asks `read` for the desktop's text (nothing when it has none).
struct DesktopClipboard {
  std::function<std::optional<std::string>()> read;
  std::function<void(const std::string&)> write;
};
void connectDesktopClipboard(DesktopClipboard desktop);

}  // namespace platform
