#pragma once

#include <optional>
#include <string>

namespace platform {

// Keeps SDL's keyboard start on X11 from reading the locale's Compose table when nobody asked
// for one, for as long as it lives. Opening the input method makes Xlib parse that table, some
// 6000 sequences, which is most of the time SDL takes to start. No sequence in it yields a digit,
// "-" or ".", the only characters the program's boxes take from the keyboard; without it a dead
// key followed by a digit gives the digit, as on Windows.
//
// A Compose file of the user's own (XCOMPOSEFILE, ~/.XCompose or $XDG_CONFIG_HOME/XCompose) is
// used as always, and so is an input method server named by XMODIFIERS, which does its own
// composing. Wayland is left alone: xkbcommon, which composes there, refuses an empty table.
// Made around SDL's start; once it ends, the environment is as it was.
class SkippedLocaleComposeTable {
 public:
  explicit SkippedLocaleComposeTable(bool onX11);
  ~SkippedLocaleComposeTable();
  SkippedLocaleComposeTable(const SkippedLocaleComposeTable&) = delete;
  SkippedLocaleComposeTable& operator=(const SkippedLocaleComposeTable&) = delete;

 private:
  bool skipped_ = false;
  std::optional<std::string> previous_;  // set but empty, which counts as unset
};

}  // namespace platform
