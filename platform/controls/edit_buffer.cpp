/*
 * Every edit goes through replace, which enforces the limit, keeps one undo step and leaves the
 * caret after the inserted bytes. Boundaries come from decoding the whole GBK text from its start,
 * so caret moves and deletions never split a double-byte character.
 */
#include "platform/controls/edit_buffer.h"

#include <algorithm>
#include <utility>

#include "charset/gbk_text.h"

namespace platform {

std::string_view EditBuffer::selectedText() const {
  return std::string_view(text_).substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditBuffer::setText(std::string_view text) {
  text_ = text;
  anchor_ = caret_ = 0;
  pendingLeadByte_ = 0;
  canUndo_ = false;
  lastChangeTyped_ = false;
}

void EditBuffer::select(DWORD anchor, DWORD caret) {
  const DWORD length = DWORD(text_.size());
  anchor_ = std::min(anchor, length);
  caret_ = std::min(caret, length);
}

void EditBuffer::keepForUndo(DWORD start, DWORD removed, DWORD inserted) {
  undoText_ = text_;
  changeStart_ = start;
  removedLength_ = removed;
  insertedLength_ = inserted;
  canUndo_ = true;
}

// Typing goes on where the last typed character went in, with nothing selected in between.
bool EditBuffer::continuesTyping() const {
  return canUndo_ && lastChangeTyped_ && !hasSelection() &&
         caret_ == changeStart_ + insertedLength_;
}

bool EditBuffer::replaceSelection(std::string_view text, bool cutToFit) {
  return replace(text, cutToFit, false);
}

bool EditBuffer::replace(std::string_view text, bool cutToFit, bool typed) {
  // Room is the limit less the bytes that stay: limit 10, text 8 bytes, 3 selected gives kept 5,
  // room 5; a kept length above the limit gives 0.
  const std::size_t kept = text_.size() - (selectionEnd() - selectionStart());
  const std::size_t room = limit_ > kept ? limit_ - kept : 0;
  if (text.size() > room) {
    if (!cutToFit) return false;
    // Whole characters only: never half of a double-byte one.
    std::size_t fits = 0;
    for (const charset::GbkCharacter& character : charset::decodeGbk(text)) {
      // Character ends 1, 3, 4 with room 3 keep 3 bytes; the two-byte character ending at 3 fits
      // whole.
      if (std::size_t(character.offset + character.length) > room) break;
      fits = std::size_t(character.offset + character.length);
    }
    text = text.substr(0, fits);
  }
  // Inserting nothing with nothing selected changes nothing, so undo and caret stay.
  if (text.empty() && !hasSelection()) return false;
  const DWORD start = selectionStart();
  const DWORD removed = selectionEnd() - start;
  // A typed byte right after the last typed run widens it, so one undo takes the whole run back to
  // undoText_.
  if (typed && continuesTyping()) {
    insertedLength_ += DWORD(text.size());
  } else {
    keepForUndo(start, removed, DWORD(text.size()));
  }
  lastChangeTyped_ = typed;
  text_.replace(start, removed, text);
  anchor_ = caret_ = start + DWORD(text.size());
  return true;
}

bool EditBuffer::typeByte(char byte) {
  if (pendingLeadByte_ != 0) {
    // The lead byte is cleared first, so a pair refused by the limit drops both bytes.
    const char both[2] = {std::exchange(pendingLeadByte_, char(0)), byte};
    return replace(std::string_view(both, 2), false, true);
  }
  if (charset::isGbkLeadByte(static_cast<unsigned char>(byte))) {
    pendingLeadByte_ = byte;
    return false;
  }
  return replace(std::string_view(&byte, 1), false, true);
}

bool EditBuffer::deleteCharacterOrSelection(DWORD characterEdge) {
  // With nothing selected the anchor moves to the neighbouring boundary, so the one character next
  // to the caret is what gets replaced.
  if (!hasSelection()) anchor_ = characterEdge;
  return replaceSelection("", false);
}

bool EditBuffer::deleteBackward() {
  return deleteCharacterOrSelection(previousBoundary(caret_));
}

bool EditBuffer::deleteForward() {
  return deleteCharacterOrSelection(nextBoundary(caret_));
}

// As in Windows' edit control, what comes back is selected, and where undo only takes text out
// the caret stays at the place.
bool EditBuffer::undo() {
  if (!canUndo_) return false;
  // Swapping texts and lengths makes the undo the last change, so a second undo redoes it at the
  // same changeStart_.
  std::swap(text_, undoText_);
  std::swap(removedLength_, insertedLength_);
  anchor_ = changeStart_;
  caret_ = changeStart_ + insertedLength_;
  lastChangeTyped_ = false;
  return true;
}

void EditBuffer::moveCaret(Move move, bool extend) {
  DWORD target = caret_;
  switch (move) {
    case Move::left:
      target = !extend && hasSelection() ? selectionStart() : previousBoundary(caret_);
      break;
    case Move::right:
      target = !extend && hasSelection() ? selectionEnd() : nextBoundary(caret_);
      break;
    case Move::home:
      target = 0;
      break;
    case Move::end:
      target = DWORD(text_.size());
      break;
  }
  select(extend ? anchor_ : target, target);
}

DWORD EditBuffer::previousBoundary(DWORD offset) const {
  DWORD boundary = 0;
  for (const charset::GbkCharacter& character : charset::decodeGbk(text_)) {
    // Character ends 1, 3, 4: offset 3 gives 1, offset 1 gives 0.
    if (DWORD(character.offset + character.length) >= offset) break;
    boundary = DWORD(character.offset + character.length);
  }
  return boundary;
}

DWORD EditBuffer::nextBoundary(DWORD offset) const {
  for (const charset::GbkCharacter& character : charset::decodeGbk(text_)) {
    const DWORD end = DWORD(character.offset + character.length);
    // Character ends 1, 3, 4: offset 1 gives 3; from 4 on, the text length.
    if (end > offset) return end;
  }
  return DWORD(text_.size());
}

}  // namespace platform
