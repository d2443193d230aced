// The locale's Compose table is skipped on X11 only when the user has no Compose file of their
// own, and only while SDL starts.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/hosts/sdl/compose_table.h"

namespace {

namespace fs = std::filesystem;

struct Row {
  const char* what;
  bool onX11;
  const char* composeFile;  // XCOMPOSEFILE before, or null for unset
  const char* fileInHome;   // a file made in HOME, or null
  bool configHomeSet;       // XDG_CONFIG_HOME names HOME/elsewhere
  const char* expected;     // XCOMPOSEFILE while SDL starts, or null for unset
};

constexpr Row kRows[] = {
    {"nothing of the user's own", true, nullptr, nullptr, false, "/dev/null"},
    {"nothing of the user's own, on Wayland", false, nullptr, nullptr, false, nullptr},
    {"XCOMPOSEFILE set", true, "/home/u/my-compose", nullptr, false, "/home/u/my-compose"},
    {"XCOMPOSEFILE empty counts as unset", true, "", nullptr, false, "/dev/null"},
    {"~/.XCompose", true, nullptr, ".XCompose", false, nullptr},
    {"~/.config/XCompose", true, nullptr, ".config/XCompose", false, nullptr},
    {"XCompose in XDG_CONFIG_HOME", true, nullptr, "elsewhere/XCompose", true, nullptr},
    {"~/.config/XCompose when XDG_CONFIG_HOME is elsewhere", true, nullptr, ".config/XCompose",
     true, "/dev/null"},
};

// Puts an environment variable back as it was when the test ends.
class SavedVariable {
 public:
  explicit SavedVariable(const char* name) : name_(name) {
    const char* value = getenv(name);
    if (value != nullptr) saved_ = value;
    wasSet_ = value != nullptr;
  }
  ~SavedVariable() {
    if (wasSet_) {
      setenv(name_, saved_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::string saved_;
  bool wasSet_ = false;
};

void setOrUnset(const char* name, const char* value) {
  if (value != nullptr) {
    setenv(name, value, 1);
  } else {
    unsetenv(name);
  }
}

TEST(ComposeTable, SkippedOnlyWithoutAComposeFileOfTheUsersOwn) {
  const SavedVariable composeFile("XCOMPOSEFILE");
  const SavedVariable home("HOME");
  const SavedVariable configHome("XDG_CONFIG_HOME");
  for (const Row& row : kRows) {
    const fs::path dir = fs::path(testing::TempDir()) / "compose-table-home";
    fs::remove_all(dir);
    fs::create_directories(dir / ".config");
    fs::create_directories(dir / "elsewhere");
    if (row.fileInHome != nullptr) std::ofstream(dir / row.fileInHome) << "include \"%L\"\n";
    setenv("HOME", dir.c_str(), 1);
    setOrUnset("XDG_CONFIG_HOME", row.configHomeSet ? (dir / "elsewhere").c_str() : nullptr);
    setOrUnset("XCOMPOSEFILE", row.composeFile);

    {
      const platform::SkippedLocaleComposeTable skipped(row.onX11);
      const char* during = getenv("XCOMPOSEFILE");
      if (row.expected == nullptr) {
        EXPECT_EQ(during, nullptr) << row.what;
      } else {
        EXPECT_STREQ(during, row.expected) << row.what;
      }
    }
    const char* after = getenv("XCOMPOSEFILE");
    if (row.composeFile == nullptr) {
      EXPECT_EQ(after, nullptr) << row.what << ", afterwards";
    } else {
      EXPECT_STREQ(after, row.composeFile) << row.what << ", afterwards";
    }
    fs::remove_all(dir);
  }
}

}  // namespace
