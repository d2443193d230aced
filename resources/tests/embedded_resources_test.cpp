/*
 * Checks that the embedded resource table holds exactly one entry, named DEFAULT_ICON, whose bytes
 * equal the icon file on disk byte for byte.
 */
#include "resources/embedded_resources.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {
std::vector<unsigned char> readFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(EmbeddedResources, DefaultIconHoldsTheBytesOfTheIconFile) {
  const std::vector<unsigned char> file = readFile(ALCOHOL75_DEFAULT_ICON_PATH);
  // A path that cannot be opened reads as an empty vector, and it must fail here rather than be
  // compared.
  ASSERT_FALSE(file.empty());
  ASSERT_EQ(embeddedResources().size(), 1u);
  const EmbeddedResource& icon = embeddedResources()[0];
  EXPECT_EQ(std::string_view(icon.name), "DEFAULT_ICON");
  EXPECT_EQ(std::vector<unsigned char>(icon.bytes, icon.bytes + icon.size), file);
}
}  // namespace
