#pragma once

#include <ostream>
#include <span>
#include <string_view>

// Exit statuses of alcohol75-calc.
inline constexpr int kStrengthAccepted = 0;
inline constexpr int kStrengthRefused = 1;
inline constexpr int kUsageError = 2;
inline constexpr int kOutputError = 3;

// Runs the window's handlers on the in-memory window: the window is created, the method's radio
// button clicked if it is 2, then the volume and the strength are each set whole, as given (not
// typed: no character filter, no length limit, one change each). Prints the result label as
// UTF-8 on `out` and a requested message box on `err`. `args` excludes the program name.
int runCalculatorCli(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);
