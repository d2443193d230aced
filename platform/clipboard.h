#pragma once

#include <string>
#include <string_view>

namespace platform {

// The clipboard of this process: one text in the system's code page (GBK). Edit controls copy to
// it and paste from it; a host may fill it from the desktop's clipboard.
void setClipboardText(std::string_view text);
const std::string& clipboardText();

}  // namespace platform
