/*
 * Opens a private connection to the Wayland display, reads the registry's globals in one round
 * trip, and reports whether any of them is a wl_seat; the connection is closed before SDL opens
 * its own.
 */
#include "platform/hosts/sdl/wayland_seat.h"

#include <cstring>

#include <wayland-client.h>

namespace platform {
namespace {

void announced(void* data, wl_registry*, uint32_t, const char* interface, uint32_t) {
  if (std::strcmp(interface, "wl_seat") == 0) *static_cast<bool*>(data) = true;
}

void withdrawn(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kListener{announced, withdrawn};

}  // namespace

bool waylandDisplayHasSeat() {
  wl_display* display = wl_display_connect(nullptr);
  if (display == nullptr) return true;
  bool seat = false;
  wl_registry* registry = wl_display_get_registry(display);
  wl_registry_add_listener(registry, &kListener, &seat);
  // One round trip brings every global the compositor has.
  const bool answered = wl_display_roundtrip(display) >= 0;
  wl_registry_destroy(registry);
  wl_display_disconnect(display);
  // A failed round trip also answers true, so SDL meets the broken display and reports it in its
  // own words.
  return seat || !answered;
}

}  // namespace platform
