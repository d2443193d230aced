#pragma once

#include <cstdint>
#include <vector>

#include <SDL.h>

#include <windows.h>

namespace platform {

// Copies `area` of a 0x00RRGGBB picture `pitch` pixels wide into `enlarged`, each pixel as a
// factor × factor block (nearest neighbour, so edges and text stay sharp): `enlarged` becomes
// area width × factor pixels wide, row after row.
void enlargeArea(const std::uint32_t* picture, int pitch, const RECT& area, int factor,
                 std::vector<std::uint32_t>& enlarged);

// Shows `area` of the picture enlarged by `factor` in a native window's surface, at `at` (in
// the surface's pixels), converted to the surface's pixel format.
void copyEnlarged(const std::uint32_t* picture, int pitch, const RECT& area, int factor,
                  SDL_Surface* surface, SDL_Point at);

}  // namespace platform
