/*
 * Checks parseDriverOptions on argument lists: which `--screen` values it takes, and the width and
 * height it stores for them, and that unknown, malformed or incomplete options make it return
 * false.
 */
#include "tools/drive/driver_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool parse(std::vector<std::string> words, DriverOptions& options) {
  // The program name goes first, as in a real argv, so the words sit where real arguments would.
  words.insert(words.begin(), "alcohol75-drive");
  std::vector<char*> argv;
  // data() gives mutable pointers into the vector's own strings, which live until parse returns
  // because `words` is taken by value.
  for (std::string& word : words) argv.push_back(word.data());
  return parseDriverOptions(int(argv.size()), argv.data(), options);
}

// 32767 is the largest accepted side and leading zeros are read as decimal ("0800" is 800); a
// sign, a space, an uppercase X, a zero side or a third side is refused.
TEST(DriverOptions, TakesAScreenOnlyAsTwoSidesOfDigitsThatPositionsCanCarry) {
  struct Row {
    const char* screen;
    bool taken;
    int width = 0;
    int height = 0;
  } const rows[] = {
      {"1920x1080", true, 1920, 1080},
      {"1x1", true, 1, 1},
      {"32767x32767", true, 32767, 32767},
      {"0800x0600", true, 800, 600},
      // Past 16-bit signed positions, and past int.
      {"32768x768", false},
      {"1024x32768", false},
      {"65305x768", false},
      {"99999999999x1", false},
      // Malformed.
      {"5x5junk", false},
      {"5x5 ", false},
      {" 5x5", false},
      {"+5x5", false},
      {"-5x5", false},
      {"5x-5", false},
      {"0x5", false},
      {"5x0", false},
      {"5X5", false},
      {"5x", false},
      {"x5", false},
      {"5", false},
      {"", false},
      {"5x5x5", false},
  };
  for (const Row& row : rows) {
    DriverOptions options;
    EXPECT_EQ(parse({"--screen", row.screen}, options), row.taken) << row.screen;
    // For refused rows only the return value is checked, not what is left in `options`.
    if (!row.taken) continue;
    EXPECT_EQ(options.screenWidth, row.width) << row.screen;
    EXPECT_EQ(options.screenHeight, row.height) << row.screen;
    EXPECT_TRUE(options.screenGiven);
  }
}

TEST(DriverOptions, RefusesWhatItDoesNotKnow) {
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"--screen"}, {"--trace=1"}, {"--speed", "2"}, {"script.txt"}}) {
    DriverOptions options;
    EXPECT_FALSE(parse(words, options)) << words[0];
  }
  DriverOptions options;
  // `--trace` takes no value, so the `--screen` after it is read as an option of its own.
  EXPECT_TRUE(parse({"--trace", "--screen", "800x600"}, options));
  EXPECT_TRUE(options.trace);
}

}  // namespace
