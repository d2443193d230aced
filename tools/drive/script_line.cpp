#include "tools/drive/script_line.h"

#include <charconv>

namespace {

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The message "before'name'after", built by appending: GCC 12 at -O3 wrongly warns
// (-Wrestrict) about a text put in front of a std::string, as "'" + name would.
std::string quotedIn(std::string_view before, std::string_view name, std::string_view after) {
  std::string message(before);
  message.append("'").append(name).append("'").append(after);
  return message;
}

bool parseInteger(std::string_view text, int& value) {
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "click X Y" when the argument is two integers, otherwise "click NAME".
void parseClick(std::string_view argument, ScriptCommand& command) {
  const auto space = argument.find(' ');
  int x = 0;
  int y = 0;
  if (space != std::string_view::npos && parseInteger(argument.substr(0, space), x) &&
      parseInteger(trimmed(argument.substr(space + 1)), y)) {
    command = {ScriptCommand::Kind::clickAt, {}, x, y, {}};
    return;
  }
  command = {ScriptCommand::Kind::click, std::string(argument), 0, 0, {}};
}

bool parseWithArgument(std::string_view verb, std::string_view argument, std::string_view rest,
                       ScriptCommand& command, std::string& error) {
  if (verb == "click") {
    parseClick(argument, command);
  } else if (verb == "key") {
    const auto chord = parseKeyChord(argument);
    if (!chord) {
      error = quotedIn("unknown key ", argument, "");
      return false;
    }
    command = {ScriptCommand::Kind::key, {}, 0, 0, *chord};
  } else if (verb == "type" || verb == "paste") {
    // The text is the rest of the line as written, blanks included.
    const auto kind = verb == "type" ? ScriptCommand::Kind::type : ScriptCommand::Kind::paste;
    command = {kind, std::string(rest), 0, 0, {}};
  } else if (verb == "shot") {
    command = {ScriptCommand::Kind::shot, std::string(argument), 0, 0, {}};
  } else {
    error = quotedIn("unknown command ", verb, "");
    return false;
  }
  return true;
}

}  // namespace

bool parseScriptLine(std::string_view line, ScriptCommand& command, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view content = trimmed(line);
  command = {};
  if (content.empty() || content.front() == '#') return true;
  const auto space = content.find(' ');
  const std::string_view verb = content.substr(0, space);
  if (space == std::string_view::npos) {
    if (verb == "dump") command.kind = ScriptCommand::Kind::dump;
    if (verb == "switch-away") command.kind = ScriptCommand::Kind::switchAway;
    if (verb == "switch-back") command.kind = ScriptCommand::Kind::switchBack;
    if (command.kind != ScriptCommand::Kind::nothing) return true;
    error = verb == "click" || verb == "key" || verb == "type" || verb == "paste" || verb == "shot"
                ? quotedIn("", verb, " needs an argument")
                : quotedIn("unknown command ", verb, "");
    return false;
  }
  const std::size_t restStart = line.find(verb) + verb.size() + 1;
  return parseWithArgument(verb, trimmed(content.substr(space + 1)), line.substr(restStart),
                           command, error);
}
