#pragma once

#include <string>
#include <string_view>

namespace platform {

// The clipboard of this process: one text in the system's code page (GBK). Edit controls copy to
// it and paste from it; a desktop host shares it with the desktop's clipboard (Host in host.h).
void setClipboardText(std::string_view text);
const std::string& clipboardText();

}  // namespace platform
