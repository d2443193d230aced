#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace platform {

// What a single-line EDIT control edits: its text, the selection as an anchor and a caret (the
// end that moves), the length limit and one step of undo. Offsets count bytes and always fall
// on character boundaries of the GBK text.
class EditBuffer {
 public:
  static constexpr DWORD kDefaultLimit = 30000;

  const std::string& text() const { return text_; }
  DWORD caret() const { return caret_; }
  DWORD selectionStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  DWORD selectionEnd() const { return caret_ < anchor_ ? anchor_ : caret_; }
  bool hasSelection() const { return caret_ != anchor_; }
  std::string_view selectedText() const;
  DWORD limit() const { return limit_; }
  void setLimit(DWORD limit) { limit_ = limit; }
  bool canUndo() const { return canUndo_; }

  // A new text, as WM_SETTEXT gives it: caret at the start, nothing to undo.
  void setText(std::string_view text);
  // Offsets are clamped to the text; the caret ends where `caret` says.
  void select(DWORD anchor, DWORD caret);
  void selectAll() { select(0, DWORD(text_.size())); }

  // Each returns true when the text changed, and keeps what it replaced for undo.
  // Typing that would pass the limit is refused whole; a paste is cut to what still fits.
  bool replaceSelection(std::string_view text, bool cutToFit);
  // One typed byte; a lead byte waits for its trail byte.
  bool typeByte(char byte);
  bool deleteBackward();
  bool deleteForward();
  // The text before the last change comes back, what it puts back selected; a second undo brings
  // the change back again. Characters typed one after another are one change.
  bool undo();
  void emptyUndo() { canUndo_ = false; }

  enum class Move { left, right, home, end };
  // Without `extend` a selection collapses: Left and Home to its start, Right and End to its end.
  void moveCaret(Move move, bool extend);

 private:
  DWORD previousBoundary(DWORD offset) const;
  DWORD nextBoundary(DWORD offset) const;
  bool deleteCharacterOrSelection(DWORD characterEdge);
  // Remembers the change about to replace [start, start + removed) with `inserted` bytes.
  void keepForUndo(DWORD start, DWORD removed, DWORD inserted);
  bool continuesTyping() const;
  bool replace(std::string_view text, bool cutToFit, bool typed);

  std::string text_;
  DWORD anchor_ = 0;
  DWORD caret_ = 0;
  DWORD limit_ = kDefaultLimit;
  char pendingLeadByte_ = 0;
  bool canUndo_ = false;
  bool lastChangeTyped_ = false;
  std::string undoText_;
  // The last change: at changeStart_, undoText_ holds removedLength_ bytes where text_ holds
  // insertedLength_.
  DWORD changeStart_ = 0;
  DWORD removedLength_ = 0;
  DWORD insertedLength_ = 0;
};

}  // namespace platform
