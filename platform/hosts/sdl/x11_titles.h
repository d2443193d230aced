#pragma once

#include <string>

#include <SDL.h>

namespace platform {

// On X11, gives a native window its title in the forms window managers read: _NET_WM_NAME as
// UTF-8, and WM_NAME (for those that know only it) as compound text, the ICCCM's encoding for
// text beyond Latin-1. SDL converts titles through the C library's locale, which a program
// that never sets one has as plain ASCII: a Chinese title then became UTF-8 bytes labelled as
// Latin-1, and _NET_WM_NAME was left out. Does nothing on other video drivers.
void setX11Title(SDL_Window* native, const std::string& utf8);

}  // namespace platform
