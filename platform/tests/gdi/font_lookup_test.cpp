#include "platform/gdi/font_lookup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The lookup program's answer, not one the user's cache kept: no cache directory to use.
class FontLookup : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* cache = std::getenv("XDG_CACHE_HOME")) saved_ = cache;
    setenv("XDG_CACHE_HOME", "/nonexistent/alcohol75-test-cache", 1);
  }
  void TearDown() override {
    if (saved_)
      setenv("XDG_CACHE_HOME", saved_->c_str(), 1);
    else
      unsetenv("XDG_CACHE_HOME");
  }
  std::optional<std::string> saved_;
};

// The child process finds, family by family, the files a lookup in this process finds; a family
// that is not installed comes back with no file, in its place.
TEST_F(FontLookup, ChildProcessAnswersAsTheLookupInProcessDoes) {
  const char* const families[] = {"WenQuanYi Bitmap Song", "No Such Family Anywhere",
                                  "WenQuanYi Zen Hei", nullptr};
  platform::startFontLookup(families, 12);
  const auto answer = platform::finishFontLookup();
  ASSERT_TRUE(answer.has_value());
  ASSERT_EQ(answer->size(), std::size(families));
  for (std::size_t i = 0; i < std::size(families); ++i) {
    const platform::FontFile here = platform::findFontFile(families[i], 12);
    EXPECT_EQ((*answer)[i].path, here.path) << i;
    EXPECT_EQ((*answer)[i].index, here.index) << i;
  }
  EXPECT_TRUE((*answer)[1].path.empty());
}

// Without a lookup under way, or once its answer is taken, there is nothing to wait for.
TEST_F(FontLookup, NoAnswerWithoutALookupUnderWay) {
  EXPECT_FALSE(platform::finishFontLookup().has_value());
  const char* const families[] = {nullptr};
  platform::startFontLookup(families, 12);
  EXPECT_TRUE(platform::finishFontLookup().has_value());
  EXPECT_FALSE(platform::finishFontLookup().has_value());
}

}  // namespace
