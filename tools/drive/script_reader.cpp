#include "tools/drive/script_reader.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptReader::Result ScriptReader::readUpToLineFeed(std::string& line) {
  line.clear();
  char chunk[4096];
  for (;;) {
    script_.getline(chunk, sizeof chunk);
    const std::streamsize count = script_.gcount();
    if (script_.bad()) {
      failed_ = true;
      return Result::failed;
    }
    if (!script_.fail()) {  // The chunk ends the line, its LF counted but not stored.
      if (line.size() <= kLongestScriptLine) line.append(chunk, std::size_t(count - 1));
      return Result::line;
    }
    if (script_.eof()) {  // The last line, without an LF.
      if (line.size() <= kLongestScriptLine) line.append(chunk, std::size_t(count));
      return count > 0 || !line.empty() ? Result::line : Result::end;
    }
    // The chunk is full and the line goes on.
    script_.clear();
    if (line.size() <= kLongestScriptLine) line.append(chunk, std::size_t(count));
  }
}

ScriptReader::Result ScriptReader::next(std::string& line) {
  if (!splitLines_.empty()) {
    line = std::move(splitLines_.front());
    splitLines_.pop_front();
    return Result::line;
  }
  if (failed_) return Result::end;
  const Result result = readUpToLineFeed(line);
  if (result != Result::line) return result;
  if (std::exchange(atStart_, false) && line.starts_with(kByteOrderMark)) {
    line.erase(0, kByteOrderMark.size());
  }
  if (line.size() > kLongestScriptLine) return Result::tooLong;
  if (!line.empty() && line.back() == '\r') line.pop_back();  // CR LF
  // Every CR left ends a line of its own.
  for (std::size_t cr = line.rfind('\r'); cr != std::string::npos; cr = line.rfind('\r')) {
    splitLines_.push_front(line.substr(cr + 1));
    line.resize(cr);
  }
  return Result::line;
}
