#pragma once

// The driver's command line: alcohol75-drive [--screen WxH] [--trace] < script
struct DriverOptions {
  int screenWidth = 1024;
  int screenHeight = 768;
  bool screenGiven = false;
  bool trace = false;
};

inline constexpr const char* kDriverUsage =
    "usage: alcohol75-drive [--screen WxH] [--trace] < script\n"
    "  WxH: the screen's width and height in pixels, each from 1 to 32767\n";

// False for an option the driver does not know or a screen size that is malformed or larger than
// positions can carry.
bool parseDriverOptions(int argc, char** argv, DriverOptions& options);
