#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FontFace;

// The x of every character boundary of an edit control's one-line text, kept from one change of
// the text to the next: a change measures again only the characters it touched, and shifts the
// ones after it, so a keystroke costs what it changed and not the length of the whole text.
class EditLayout {
 public:
  // Brings the layout up to date with `text` drawn in `face`.
  void update(FontFace& face, std::string_view text);

  int width() const { return boundaries_.back().x; }
  // The x of a byte offset. Inside a double-byte character it is where the text cut there ends,
  // its lone lead byte drawn as U+FFFD.
  int offsetX(DWORD offset) const;
  // The boundary nearest to x: the end of the last character whose middle is at or before x.
  DWORD boundaryNearest(int x) const;
  // The part of the text whose characters may show between x = left and x = right, as byte
  // offsets; glyphs reaching a line's height past their cell are allowed for.
  struct Span {
    DWORD from;
    DWORD to;
    int x;  // Of `from`.
  };
  Span visiblePart(int left, int right) const;

 private:
  struct Boundary {
    DWORD offset;
    int x;
  };
  void measureFrom(std::size_t kept, DWORD tailStart, std::vector<Boundary> oldTail, long delta);
  std::size_t indexAtOrBefore(DWORD offset) const;

  FontFace* face_ = nullptr;
  std::string text_;
  std::vector<Boundary> boundaries_{{0, 0}};
};

}  // namespace platform
