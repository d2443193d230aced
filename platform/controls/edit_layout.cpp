#include "platform/controls/edit_layout.h"

#include <algorithm>

#include "charset/gbk_text.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/text_drawing.h"

namespace platform {

std::size_t EditLayout::indexAtOrBefore(DWORD offset) const {
  const auto after =
      std::upper_bound(boundaries_.begin(), boundaries_.end(), offset,
                       [](DWORD value, const Boundary& b) { return value < b.offset; });
  return std::size_t(after - boundaries_.begin()) - 1;
}

void EditLayout::update(FontFace& face, std::string_view text) {
  if (&face != face_) {
    face_ = &face;
    text_.clear();
    boundaries_.assign(1, {0, 0});
  }
  if (text == text_) return;
  // 1. The bytes both texts share at the start and at the end.
  const std::size_t shortest = std::min(text.size(), text_.size());
  const std::size_t head =
      std::size_t(std::mismatch(text.begin(), text.begin() + long(shortest), text_.begin()).first -
                  text.begin());
  std::size_t tail = 0;
  while (tail < shortest - head && text[text.size() - 1 - tail] == text_[text_.size() - 1 - tail]) {
    ++tail;
  }
  // 2. Boundaries before the last shared byte stand: a lone lead byte ends a character only
  // because of the byte after it, which must be shared too. Those after the change are kept
  // aside, to be taken up again, shifted, once measuring reaches one of them in the shared end.
  const std::size_t kept = head == 0 ? 0 : indexAtOrBefore(DWORD(head - 1));
  std::vector<Boundary> oldTail(boundaries_.begin() + long(kept) + 1, boundaries_.end());
  boundaries_.resize(kept + 1);
  const long delta = long(text.size()) - long(text_.size());
  text_ = text;
  measureFrom(kept, DWORD(text_.size() - tail), std::move(oldTail), delta);
}

// Measures text_ from boundary `kept` on. From the new offset `tailStart` on the text equals
// the old one shifted by `delta`, so reaching an old boundary there ends the measuring.
void EditLayout::measureFrom(std::size_t kept, DWORD tailStart, std::vector<Boundary> oldTail,
                             long delta) {
  DWORD offset = boundaries_[kept].offset;
  int x = boundaries_[kept].x;
  auto old = oldTail.begin();
  while (offset < text_.size()) {
    if (offset >= tailStart) {
      const long oldOffset = long(offset) - delta;
      while (old != oldTail.end() && long(old->offset) < oldOffset) ++old;
      if (old != oldTail.end() && long(old->offset) == oldOffset) {
        const int shift = x - old->x;
        for (++old; old != oldTail.end(); ++old) {
          boundaries_.push_back({DWORD(long(old->offset) + delta), old->x + shift});
        }
        return;
      }
    }
    const charset::GbkCharacter character = charset::decodeGbkCharacter(text_, offset);
    offset += DWORD(character.length);
    x += advanceOf(*face_, character.code);
    boundaries_.push_back({offset, x});
  }
}

int EditLayout::offsetX(DWORD offset) const {
  if (offset >= text_.size()) return width();
  const Boundary& before = boundaries_[indexAtOrBefore(offset)];
  if (before.offset == offset) return before.x;
  return before.x + advanceOf(*face_, charset::decodeGbkCharacter(
                                          std::string_view(text_).substr(0, offset), before.offset)
                                          .code);
}

DWORD EditLayout::boundaryNearest(int x) const {
  // Middles of the characters only grow, so those at or before x come first.
  std::size_t low = 0;
  std::size_t high = boundaries_.size() - 1;
  while (low < high) {
    const std::size_t middle = (low + high) / 2;
    if (x >= (boundaries_[middle].x + boundaries_[middle + 1].x) / 2) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return boundaries_[low].offset;
}

EditLayout::Span EditLayout::visiblePart(int left, int right) const {
  const int slack = face_ != nullptr ? face_->height() : 0;
  const auto firstAfter = [&](int limit) {
    return std::size_t(std::upper_bound(boundaries_.begin(), boundaries_.end(), limit,
                                        [](int value, const Boundary& b) { return value < b.x; }) -
                       boundaries_.begin());
  };
  // The character that starts at or before left - slack is the first that may show.
  const std::size_t from = std::max<std::size_t>(firstAfter(left - slack), 1) - 1;
  const std::size_t to = std::min(firstAfter(right + slack), boundaries_.size() - 1);
  return {boundaries_[from].offset, boundaries_[std::max(from, to)].offset, boundaries_[from].x};
}

}  // namespace platform
