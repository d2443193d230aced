#pragma once

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs alcohol75-drive with a script on standard input and returns what it printed.
inline std::string runDriver(const std::string& script, const std::string& options = "") {
  // Tests run in parallel processes, so each script gets a file of its own.
  static int scripts = 0;
  const std::string scriptPath = testing::TempDir() + "drive_script_" + std::to_string(getpid()) +
                                 "_" + std::to_string(++scripts) + ".txt";
  std::ofstream(scriptPath) << script;
  const std::string command =
      std::string(ALCOHOL75_DRIVE) + " " + options + " < " + scriptPath + " 2>&1";
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) output.append(buffer, count);
    pclose(pipe);
  }
  std::remove(scriptPath.c_str());
  return output;
}

inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines that start with `prefix`, in order.
inline std::vector<std::string> linesStartingWith(const std::string& text,
                                                  const std::string& prefix) {
  std::vector<std::string> found;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// The n-th dump (from 0) in the output, as its lines.
inline std::vector<std::string> nthDump(const std::string& text, int n) {
  std::vector<std::string> dump;
  int seen = -1;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind("window: ", 0) == 0) ++seen;
    if (seen == n) dump.push_back(line);
    if (seen == n && line.rfind("msgbox: ", 0) == 0) break;
  }
  return dump;
}
