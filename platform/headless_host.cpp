/*
 * Keeps a screen of at least one pixel per side in memory; present folds each changed rectangle,
 * cut to the screen, into one area that takePresentedArea hands out and clears.
 */
#include "platform/headless_host.h"

#include <algorithm>

namespace platform {

namespace {
int atLeastOne(int side) {
  return std::max(side, 1);
}
}  // namespace

HeadlessHost::HeadlessHost(int width, int height)
    : screen_(atLeastOne(width), atLeastOne(height)) {}

void HeadlessHost::present(const RECT& changed) {
  presented_ = boundingUnion(presented_, intersection(changed, screen_.bounds()));
}

RECT HeadlessHost::takePresentedArea() {
  const RECT area = presented_;
  presented_ = {};
  return area;
}

}  // namespace platform
