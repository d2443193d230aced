#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct FontFile {
  std::string path;  // Empty when fontconfig has no face of the family.
  int index = 0;     // The face's number within the file.
};

// The file fontconfig picks for a Chinese face of `family` at a pixel size (any Chinese face
// for a null family); an empty path when the face it picks is of another family.
FontFile findFontFile(const char* family, int pixelSize);

// Looks up the files of `families` in a child process, so that fontconfig reads its
// configuration and caches on another processor while this one goes on. Call it before any
// thread is started. The answer is the same as that of findFontFile for each family.
void startFontLookup(std::span<const char* const> families, int pixelSize);
// Waits for the child's answer: one file per family, in order. Nothing when no lookup was
// started or the child failed; the caller then looks the files up itself.
std::optional<std::vector<FontFile>> finishFontLookup();

}  // namespace platform
