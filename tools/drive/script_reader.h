#pragma once

#include <cstddef>
#include <deque>
#include <istream>
#include <string>

// The longest script line the driver takes, in bytes: a longer one is refused whole, so that no
// script can make the driver hold more than this of one line.
inline constexpr std::size_t kLongestScriptLine = 1 << 20;

// Splits a script into lines as text tools do: a line ends at LF, CR LF or a lone CR, the last
// one also at the end of the script, and a UTF-8 byte order mark before the first line is
// skipped.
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
  // The next line as far as LF, with any CRs in it. Of a longer line than kLongestScriptLine a
  // little more than that is kept, enough to tell it is too long.
  Result readUpToLineFeed(std::string& line);

  std::istream& script_;
  bool atStart_ = true;
  bool failed_ = false;
  // The lines after the first of a stretch that lone CRs split.
  std::deque<std::string> splitLines_;
};
