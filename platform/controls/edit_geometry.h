#pragma once

#include <windows.h>

#include <string_view>

namespace platform {

class FontFace;
class EditLayout;

// Where a single-line edit control's text lies in its client area: aligned as its style says
// while the text fits, otherwise scrolled horizontally by `scroll` pixels.
class EditGeometry {
 public:
  // Brings the control's layout up to date with its text first.
  EditGeometry(HWND window, HFONT font, EditLayout& layout, std::string_view text);

  FontFace& face() const { return face_; }
  const EditLayout& layout() const { return layout_; }
  // The x of a byte offset, from the text's first character.
  int offsetX(DWORD offset) const;
  // The client x where the first character starts.
  int origin(int scroll) const;
  // The smallest change of `scroll` that brings the caret into view; 0 while the text fits.
  int scrollShowing(DWORD caret, int scroll) const;
  // The character boundary nearest to a client x.
  DWORD boundaryNearest(int clientX, int scroll) const;

 private:
  bool fits() const;

  HWND window_;
  FontFace& face_;
  const EditLayout& layout_;
  int textWidth_ = 0;
  int clientWidth_;
};

}  // namespace platform
