#pragma once

#include <string>
#include <string_view>

#include "tools/drive/key_names.h"

// One line of a driving script.
struct ScriptCommand {
  enum class Kind { nothing, click, clickAt, key, type, paste, switchAway, switchBack, dump, shot };
  Kind kind = Kind::nothing;
  std::string text;  // The control's name (UTF-8), the typed or pasted text, or the file.
  int x = 0;
  int y = 0;
  KeyChord chord;
};

// Reads one line of UTF-8 text; blank lines and comments give Kind::nothing. False with a reason
// for a line that is not a command.
bool parseScriptLine(std::string_view line, ScriptCommand& command, std::string& error);
