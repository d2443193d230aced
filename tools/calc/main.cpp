#include <iostream>
#include <string_view>
#include <vector>

#include "platform/process/standard_descriptors.h"
#include "tools/calc/calculator_cli.h"

int main(int argc, char** argv) {
  platform::holdStandardDescriptors();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return runCalculatorCli(args, std::cout, std::cerr);
}
