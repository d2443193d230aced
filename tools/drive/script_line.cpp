/*
 * Parses one script line into a ScriptCommand. The line loses a trailing CR, is checked for NUL
 * bytes and UTF-8, is skipped when blank or a comment, and is split at its first space into a verb
 * and an argument. Verbs that take no argument go through isVerbWithoutArgument; all others go
 * through parseWithArgument, which writes a reason into error for an unknown verb or key.
 */
#include "tools/drive/script_line.h"

#include <charconv>

#include "charset/gbk_text.h"
#include "charset/message_text.h"

namespace {

using charset::quotedForMessage;

std::string_view trimmed(std::string_view text) {
  // Blanks, tabs and CRs are trimmed at both ends; a line of only these gives an empty view.
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

bool parseInteger(std::string_view text, int& value) {
  // from_chars takes a leading minus but no plus, and any trailing byte makes the number fail.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "click X Y" when the argument is two integers, otherwise "click NAME".
void parseClick(std::string_view argument, ScriptCommand& command) {
  const auto space = argument.find(' ');
  int x = 0;
  int y = 0;
  // "10 20" gives clickAt 10,20, and so does "10  20" because the second part is trimmed; "10" or
  // "OK" falls through to a click by name.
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
      error = "unknown key " + quotedForMessage(argument);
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
    error = "unknown command " + quotedForMessage(verb);
    return false;
  }
  return true;
}

// kind must arrive as nothing, since only a matching verb changes it.
bool isVerbWithoutArgument(std::string_view verb, ScriptCommand::Kind& kind) {
  if (verb == "dump") kind = ScriptCommand::Kind::dump;
  if (verb == "switch-away") kind = ScriptCommand::Kind::switchAway;
  if (verb == "switch-back") kind = ScriptCommand::Kind::switchBack;
  return kind != ScriptCommand::Kind::nothing;
}

// A NUL or a byte that is no UTF-8 cannot be part of a name or a text the driver knows.
bool isReadableText(std::string_view line, std::string& error) {
  if (line.find('\0') != std::string_view::npos) {
    error = "the line holds a NUL byte";
    return false;
  }
  if (!charset::isWellFormedUtf8(line)) {
    error = "the line is not UTF-8 text";
    return false;
  }
  return true;
}

}  // namespace

bool parseScriptLine(std::string_view line, ScriptCommand& command, std::string& error) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::string_view content = trimmed(line);
  command = {};
  // The whole line is checked, so even a comment that holds a NUL or a bad byte is an error.
  if (!isReadableText(line, error)) return false;
  if (content.empty() || content.front() == '#') return true;
  const auto space = content.find(' ');
  const std::string_view verb = content.substr(0, space);
  ScriptCommand::Kind kind = ScriptCommand::Kind::nothing;
  if (isVerbWithoutArgument(verb, kind)) {
    command.kind = kind;
    // "dump now" is refused rather than read as dump.
    if (space == std::string_view::npos) return true;
    error = quotedForMessage(verb) + " takes no argument";
    return false;
  }
  if (space == std::string_view::npos) {
    error = verb == "click" || verb == "key" || verb == "type" || verb == "paste" || verb == "shot"
                ? quotedForMessage(verb) + " needs an argument"
                : "unknown command " + quotedForMessage(verb);
    return false;
  }
  // The verb is the first non-blank text, so its first occurrence in line is at its start. The
  // rest begins after the one separating space and keeps any further blanks, so "type  a " types "
  // a ".
  const std::size_t restStart = line.find(verb) + verb.size() + 1;
  return parseWithArgument(verb, trimmed(content.substr(space + 1)), line.substr(restStart),
                           command, error);
}
