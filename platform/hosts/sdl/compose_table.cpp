#include "platform/hosts/sdl/compose_table.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>

namespace platform {
namespace {

bool isSet(const char* variable) {
  const char* value = getenv(variable);
  return value != nullptr && *value != '\0';
}

bool fileExists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

// The places where Xlib and xkbcommon look for a Compose file of the user's own.
bool userHasComposeFile() {
  if (isSet("XCOMPOSEFILE")) return true;
  const std::string home = isSet("HOME") ? getenv("HOME") : "";
  if (!home.empty() && fileExists(home + "/.XCompose")) return true;
  const std::string config = isSet("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME")
                                                      : (home.empty() ? "" : home + "/.config");
  return !config.empty() && fileExists(config + "/XCompose");
}

}  // namespace

SkippedLocaleComposeTable::SkippedLocaleComposeTable(bool onX11) {
  if (!onX11 || userHasComposeFile()) return;
  if (const char* value = getenv("XCOMPOSEFILE")) previous_ = value;
  // An empty table: the input method opens as usual and composes nothing.
  skipped_ = setenv("XCOMPOSEFILE", "/dev/null", 1) == 0;
}

SkippedLocaleComposeTable::~SkippedLocaleComposeTable() {
  if (!skipped_) return;
  if (previous_) {
    setenv("XCOMPOSEFILE", previous_->c_str(), 1);
  } else {
    unsetenv("XCOMPOSEFILE");
  }
}

}  // namespace platform
