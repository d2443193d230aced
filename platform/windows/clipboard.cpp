/*
 * Holds the process clipboard in one static string, pushed to the host on each set and pulled back
 * on each read.
 */
#include "platform/windows/clipboard.h"

#include "platform/hosts/host.h"

namespace platform {
namespace {
std::string& stored() {
  static std::string text;
  return text;
}
}  // namespace

void setClipboardText(std::string_view text) {
  stored() = text;
  currentHost().setDesktopClipboardText(stored());
}

const std::string& clipboardText() {
  if (auto text = currentHost().desktopClipboardText()) stored() = std::move(*text);
  return stored();
}

}  // namespace platform
