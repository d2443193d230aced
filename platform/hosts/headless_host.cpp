/*
 * Holds a fixed screen size, each side at least one pixel.
 */
#include "platform/hosts/headless_host.h"

#include <algorithm>

namespace platform {

HeadlessHost::HeadlessHost(int width, int height)
    : size_{std::max(width, 1), std::max(height, 1)} {}

}  // namespace platform
