/*
 * Holds the current host in a function-local static, opening a headless one on first use.
 */
#include "platform/hosts/host.h"

#include "platform/hosts/headless_host.h"

namespace platform {
namespace {
std::unique_ptr<Host>& installed() {
  static std::unique_ptr<Host> host;
  return host;
}
}  // namespace

Host& currentHost() {
  if (!installed()) installed() = std::make_unique<HeadlessHost>();
  return *installed();
}

void installHost(std::unique_ptr<Host> host) {
  installed() = std::move(host);
  // Repaints every window, frames included, so that all of them present again to the new host.
  RedrawWindow(GetDesktopWindow(), nullptr, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

}  // namespace platform
