#include "platform/gdi/font_lookup_cache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/font_lookup.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const fs::path kSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char* const kFamilies[] = {"DejaVu Sans", "DejaVu Serif"};
const char* const kVariables[] = {"FONTCONFIG_FILE", "XDG_CACHE_HOME", "HOME"};

// A private fontconfig setting and cache directory, with the environment pointing to them while
// the test runs: the fonts of one directory offered, two DejaVu faces to find among them.
class FontLookupCache : public testing::Test {
 public:  // The table of changes below works on the fixture.
  void SetUp() override {
    if (!fs::exists(kSans) || !fs::exists(kSerif)) GTEST_SKIP() << "fonts-dejavu-core is missing";
    std::string pattern = (fs::temp_directory_path() / "font-lookup-cache-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    saved_.clear();
    for (const char* name : kVariables) {
      const char* value = std::getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    fs::create_directories(root_ / "fonts");
    fs::create_directories(root_ / "home");
    // Apart from the caches, which the lookup makes in the root as it goes.
    fs::create_directories(root_ / "conf");
    writeConfig(root_ / "conf/fonts.conf", {root_ / "fonts"});
    setenv("FONTCONFIG_FILE", (root_ / "conf/fonts.conf").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root_ / "cache").c_str(), 1);
    setenv("HOME", (root_ / "home").c_str(), 1);
  }

  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
    if (!root_.empty()) {
      std::error_code ignored;
      fs::permissions(root_ / "locked", fs::perms::owner_all, ignored);
      fs::remove_all(root_, ignored);
    }
  }

  void writeConfig(const fs::path& file, const std::vector<fs::path>& directories) {
    std::ofstream out(file);
    out << "<?xml version=\"1.0\"?>\n<fontconfig>\n";
    for (const fs::path& directory : directories)
      out << "  <dir>" << directory.string() << "</dir>\n";
    out << "  <cachedir>" << (root_ / "fc-cache").string() << "</cachedir>\n</fontconfig>\n";
  }

  // The lookup as the program makes it at start: from the cache, or by the lookup program.
  std::vector<std::string> lookUp() {
    waitTillFilesAreOlderThanTheClock();
    platform::startFontLookup(kFamilies, 12);
    const auto answer = platform::finishFontLookup();
    std::vector<std::string> paths;
    if (answer) {
      for (const platform::FontFile& file : *answer) paths.push_back(file.path);
    }
    return paths;
  }

  // A file changed in the same tick of the file clock as the lookup began cannot be told from
  // one changed just after, and the lookup program keeps no answer then; the fixture's files
  // are made before the clock moves on.
  void waitTillFilesAreOlderThanTheClock() {
    const auto later = [](const timespec& a, const timespec& b) {
      return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
    };
    timespec newest{};
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
      struct stat info {};
      if (lstat(entry.path().c_str(), &info) != 0) continue;
      for (const timespec& stamp : {info.st_mtim, info.st_ctim}) {
        if (later(stamp, newest)) newest = stamp;
      }
    }
    while (!later(platform::fileClockNow(), newest)) usleep(1000);
  }

  std::string cacheFile() const { return (root_ / "cache/alcohol75/font-lookup").string(); }
  std::string cached() const {
    const auto answer =
        platform::readFontLookupCache(cacheFile(), platform::fontLookupKey(kFamilies, 12), 2);
    return answer ? (*answer)[0].path + "|" + (*answer)[1].path : "nothing";
  }

  fs::path root_;
  std::vector<std::optional<std::string>> saved_;
};

// The first start keeps its answer; a second start with nothing changed takes it from there.
TEST_F(FontLookupCache, KeepsTheAnswerForTheNextStart) {
  fs::create_symlink(kSans, root_ / "fonts/sans.ttf");
  const std::string sans = (root_ / "fonts/sans.ttf").string();
  EXPECT_EQ(lookUp(), (std::vector<std::string>{sans, ""}));
  EXPECT_EQ(cached(), sans + "|");
  EXPECT_EQ(lookUp(), (std::vector<std::string>{sans, ""}));
}

// Whatever could change the answer makes the next start look up again, and find what is there
// now; the answer it keeps then is the new one.
TEST_F(FontLookupCache, AChangeOfFontsOrSettingsMakesTheLookupRunAgain) {
  struct Change {
    const char* what;
    std::function<void(FontLookupCache&)> make;
    std::vector<std::string> expected;  // Relative to the fixture's root.
  };
  const std::vector<Change> changes = {
      {"a font removed",
       [](FontLookupCache& t) { fs::remove(t.root_ / "fonts/sans.ttf"); },
       {"", ""}},
      {"a font added in a new directory",
       [](FontLookupCache& t) {
         fs::create_directories(t.root_ / "fonts/more");
         fs::create_symlink(kSerif, t.root_ / "fonts/more/serif.ttf");
       },
       {"fonts/sans.ttf", "fonts/more/serif.ttf"}},
      {"the configuration changed",
       [](FontLookupCache& t) {
         fs::create_directories(t.root_ / "other");
         fs::create_symlink(kSerif, t.root_ / "other/serif.ttf");
         t.writeConfig(t.root_ / "conf/fonts.conf", {t.root_ / "fonts", t.root_ / "other"});
       },
       {"fonts/sans.ttf", "other/serif.ttf"}},
      {"another configuration named by the environment",
       [](FontLookupCache& t) {
         fs::create_directories(t.root_ / "other");
         fs::create_symlink(kSerif, t.root_ / "other/serif.ttf");
         t.writeConfig(t.root_ / "conf/other.conf", {t.root_ / "other"});
         setenv("FONTCONFIG_FILE", (t.root_ / "conf/other.conf").c_str(), 1);
       },
       {"", "other/serif.ttf"}},
      {"the cache file damaged",
       [](FontLookupCache& t) { std::ofstream(t.cacheFile(), std::ios::app) << "x"; },
       {"fonts/sans.ttf", ""}},
  };
  for (const Change& change : changes) {
    TearDown();
    SetUp();
    fs::create_symlink(kSans, root_ / "fonts/sans.ttf");
    lookUp();
    ASSERT_EQ(cached(), (root_ / "fonts/sans.ttf").string() + "|") << change.what;
    change.make(*this);
    std::vector<std::string> expected;
    for (const std::string& path : change.expected)
      expected.push_back(path.empty() ? path : (root_ / path).string());
    EXPECT_EQ(lookUp(), expected) << change.what;
    EXPECT_EQ(cached(), expected[0] + "|" + expected[1]) << change.what;
  }
}

// A cache directory that cannot be written, or is not the user's, changes nothing but that no
// answer is kept.
TEST_F(FontLookupCache, AnUnwritableCacheDirectoryChangesNothing) {
  fs::create_symlink(kSans, root_ / "fonts/sans.ttf");
  fs::create_directories(root_ / "locked");
  // The superuser writes anywhere: a directory of another user's is what it must not write in.
  if (geteuid() == 0) {
    ASSERT_EQ(chown((root_ / "locked").c_str(), 65534, 65534), 0);
  }
  fs::permissions(root_ / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  setenv("XDG_CACHE_HOME", (root_ / "locked").c_str(), 1);
  const std::vector<std::string> sansOnly{(root_ / "fonts/sans.ttf").string(), ""};
  EXPECT_EQ(lookUp(), sansOnly);
  EXPECT_EQ(lookUp(), sansOnly);
  EXPECT_TRUE(fs::is_empty(root_ / "locked"));
}

}  // namespace
