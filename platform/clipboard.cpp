/*
 * Keeps the process's clipboard in one function-local static string, created on first use.
 */
#include "platform/clipboard.h"

namespace platform {
namespace {
std::string& stored() {
  static std::string text;
  return text;
}
}  // namespace

void setClipboardText(std::string_view text) {
  stored() = text;
}

const std::string& clipboardText() {
  return stored();
}

}  // namespace platform
