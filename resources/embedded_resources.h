#pragma once

#include <cstddef>
#include <span>

// A resource of the program built into the executable, for platforms without resource sections.
struct EmbeddedResource {
  const char* name;
  const unsigned char* bytes;
  std::size_t size;
};

// The program's resources: "DEFAULT_ICON", the bytes of its icon file.
std::span<const EmbeddedResource> embeddedResources();
