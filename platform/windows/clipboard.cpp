#include "platform/windows/clipboard.h"

namespace platform {
namespace {
std::string& stored() {
  static std::string text;
  return text;
}

DesktopClipboard& desktopClipboard() {
  static DesktopClipboard desktop;
  return desktop;
}
}  // namespace

void setClipboardText(std::string_view text) {
  stored() = text;
  if (desktopClipboard().write) desktopClipboard().write(stored());
}

const std::string& clipboardText() {
  if (desktopClipboard().read) {
    if (auto text = desktopClipboard().read()) stored() = std::move(*text);
  }
  return stored();
}

void connectDesktopClipboard(DesktopClipboard desktop) {
  desktopClipboard() = std::move(desktop);
}

}  // namespace platform
