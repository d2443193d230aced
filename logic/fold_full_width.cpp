#include "logic/fold_full_width.h"

namespace {
constexpr unsigned char kFullWidthLead = 0xA3;
constexpr unsigned char kSymbolLead = 0xA1;
constexpr unsigned char kFirstTrail = 0xA1;
constexpr unsigned char kLastTrail = 0xFE;

// The folding's own pairing rule (see the header): every byte from here up leads a pair.
constexpr unsigned char kFoldingPairLead = 0x80;

// The ASCII byte a double-byte character stands for, or 0 if it stands for none.
char asciiFor(unsigned char lead, unsigned char trail) {
  if (lead == kFullWidthLead && trail >= kFirstTrail && trail <= kLastTrail) {
    return static_cast<char>(trail - 0x80);  // A3 A1..FE hold "!".."~" in ASCII order.
  }
  if (lead != kSymbolLead) return 0;
  switch (trail) {
    case 0xA1:  // Ideographic space.
      return ' ';
    case 0xAB:  // Wave dash.
      return '~';
    case 0xEE:  // Black and white stars.
    case 0xEF:
      return '*';
    default:
      return 0;
  }
}
}  // namespace

Text foldFullWidth(TextView text) {
  text = text.substr(0, text.find('\0'));
  Text folded;
  folded.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < kFoldingPairLead) {
      folded.push_back(static_cast<char>(byte));
      continue;
    }
    if (i + 1 == text.size()) break;  // A lead byte without its second byte.
    const auto trail = static_cast<unsigned char>(text[++i]);
    if (const char ascii = asciiFor(byte, trail); ascii != 0) {
      folded.push_back(ascii);
    } else {
      folded.push_back(static_cast<char>(byte));
      folded.push_back(static_cast<char>(trail));
    }
  }
  return folded;
}
