#pragma once

// Reading the driver's output: its lines, the `dump` blocks in it and one control's line of a
// dump.
#include <sstream>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

inline Lines linesOf(const std::string& text) {
  Lines lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines that start with `prefix`, in order.
inline Lines linesStartingWith(const std::string& text, const std::string& prefix) {
  Lines found;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// The n-th dump (from 0) in the output, as its lines: from `window:` to `msgbox:`.
inline Lines nthDump(const std::string& text, int n) {
  Lines dump;
  int seen = -1;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind("window: ", 0) == 0) ++seen;
    if (seen == n) dump.push_back(line);
    if (seen == n && line.rfind("msgbox: ", 0) == 0) break;
  }
  return dump;
}

// The line of a dump that `name` (a control, or "focus") starts, or "" when there is none.
inline std::string lineFor(const Lines& dump, const std::string& name) {
  for (const std::string& line : dump) {
    if (line.rfind(name + ": ", 0) == 0) return line;
  }
  return "";
}

// The dump line of the result label showing `text`.
inline std::string resultLabelLine(const std::string& text) {
  return "标签_计算结果: \"" + text + "\"";
}

// The dump line of the message box up with `title` and `text`.
inline std::string messageBoxLine(const std::string& title, const std::string& text) {
  return "msgbox: \"" + title + "\" \"" + text + "\"";
}
