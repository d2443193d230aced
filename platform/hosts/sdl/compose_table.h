#pragma once

namespace platform {

// Keeps the desktop's keyboard start from reading the locale's Compose table when nobody asked
// for one. Opening an input method makes Xlib (and xkbcommon on Wayland) parse that table, some
// 6000 sequences, which is most of the time SDL takes to start. No sequence in it yields a digit,
// "-" or ".", the only characters the program's boxes take from the keyboard; without it a dead
// key followed by a digit gives the digit, as on Windows.
//
// A Compose file of the user's own (XCOMPOSEFILE, ~/.XCompose or $XDG_CONFIG_HOME/XCompose) is
// left to be used as always, and so is an input method server named by XMODIFIERS, which does
// its own composing. Must be called before SDL opens the display.
void skipLocaleComposeTable();

}  // namespace platform
