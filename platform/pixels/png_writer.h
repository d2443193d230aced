#pragma once

#include <string>

#include <windows.h>

#include "platform/pixels/framebuffer.h"

namespace platform {

// Writes the part of the picture inside `area` as an 8-bit RGB PNG file. False when the area
// lies outside the picture or the file cannot be written.
bool writePng(const std::string& path, const Framebuffer& picture, const RECT& area);

}  // namespace platform
