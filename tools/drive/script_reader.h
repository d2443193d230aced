#pragma once

#include <cstddef>
#include <deque>
#include <istream>
#include <string>
#include <string_view>

// The longest script line the driver takes, in bytes: a longer one is refused whole, so that no
// script can make the driver hold more than this of one line.
inline constexpr std::size_t kLongestScriptLine = 1 << 20;

// Splits a script into lines as text tools do: a line ends at LF, CR LF or a lone CR, the last
// one also at the end of the script, and a UTF-8 byte order mark before the first line is
// skipped. It reads no further than the end of the line it gives, so lines typed into a pipe are
// carried out as they come.
class ScriptReader {
 public:
  explicit ScriptReader(std::istream& script) : script_(script) {}

  enum class Result {
    line,     // `line` holds the next line, without its end.
    tooLong,  // The next line is longer than kLongestScriptLine; it is passed over.
    end,      // The script is over.
    failed,   // The script could not be read on; from then on it is over.
  };
  Result next(std::string& line);

 private:
  struct Line {
    std::string text;
    bool tooLong = false;
  };
  // Reads as far as the next LF or the end of the script.
  void readOn();
  void take(std::string_view bytes);
  void endLine();

  std::istream& script_;
  Line current_;
  std::deque<Line> ready_;
  bool afterCarriageReturn_ = false;  // An LF right after a CR ends no line of its own.
  bool atStart_ = true;
  bool finished_ = false;
  bool failed_ = false;  // Until next() has told of it.
};
