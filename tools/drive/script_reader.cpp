#include "tools/drive/script_reader.h"

#include <utility>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

// Bytes of a line, with any CRs in it; of a line too long only the fact is kept.
void ScriptReader::take(std::string_view bytes) {
  for (;;) {
    const std::size_t cr = bytes.find('\r');
    const std::string_view piece = bytes.substr(0, cr);
    if (!piece.empty()) afterCarriageReturn_ = false;
    if (current_.text.size() + piece.size() > kLongestScriptLine) {
      current_.tooLong = true;
      current_.text.clear();
    } else if (!current_.tooLong) {
      current_.text += piece;
    }
    if (cr == std::string_view::npos) return;
    endLine();
    afterCarriageReturn_ = true;
    bytes.remove_prefix(cr + 1);
  }
}

void ScriptReader::endLine() {
  if (std::exchange(atStart_, false) && current_.text.starts_with(kByteOrderMark)) {
    current_.text.erase(0, kByteOrderMark.size());
  }
  ready_.push_back(std::exchange(current_, Line{}));
}

void ScriptReader::readOn() {
  char chunk[4096];
  for (;;) {
    script_.getline(chunk, sizeof chunk);
    const auto count = std::size_t(script_.gcount());
    if (script_.bad()) {
      finished_ = failed_ = true;
      return;
    }
    if (script_.eof()) {  // The last line, without an LF.
      take(std::string_view(chunk, count));
      if (!current_.text.empty() || current_.tooLong) endLine();
      finished_ = true;
      return;
    }
    if (!script_.fail()) {  // The chunk ends at an LF, counted but not stored.
      take(std::string_view(chunk, count - 1));
      if (!afterCarriageReturn_) endLine();
      afterCarriageReturn_ = false;
      return;
    }
    // The chunk is full and the line goes on.
    script_.clear();
    take(std::string_view(chunk, count));
  }
}

ScriptReader::Result ScriptReader::next(std::string& line) {
  while (ready_.empty()) {
    if (finished_) return std::exchange(failed_, false) ? Result::failed : Result::end;
    readOn();
  }
  Line next = std::move(ready_.front());
  ready_.pop_front();
  if (next.tooLong) return Result::tooLong;
  line = std::move(next.text);
  return Result::line;
}
