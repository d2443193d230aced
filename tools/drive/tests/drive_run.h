#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The two programs a script can drive: alcohol75-drive on the headless Linux host, and
// alcohol75-drive.exe, the Windows program, under Wine on a private X screen. One scenario suite
// runs against both, with the same expected dumps and traces.
enum class DriverHost { linuxHeadless, windowsUnderWine };

inline std::string hostName(const testing::TestParamInfo<DriverHost>& info) {
  return info.param == DriverHost::linuxHeadless ? "Linux" : "Wine";
}

inline void PrintTo(DriverHost host, std::ostream* out) {
  *out << (host == DriverHost::linuxHeadless ? "Linux" : "Wine");
}

struct DriveResult {
  std::string output;  // Standard output: dumps, traces and the exit line.
  std::string errors;  // Standard error: the script's errors.
  int status = -1;     // The driver's exit status.
};

namespace drive_run_detail {

inline std::string scratchPath(const std::string& name) {
  // Tests run in parallel processes, so each run gets files of its own.
  static int runs = 0;
  return testing::TempDir() + "drive_" + std::to_string(getpid()) + "_" + std::to_string(++runs) +
         "_" + name;
}

inline std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// "WxH" from a --screen option, else the driver's default.
inline std::string screenOf(const std::string& options) {
  const auto at = options.find("--screen ");
  if (at == std::string::npos) return "1024x768";
  const std::string rest = options.substr(at + 9);
  return rest.substr(0, rest.find(' '));
}

inline std::string commandFor(DriverHost host, const std::string& options) {
#ifdef ALCOHOL75_WINDOWS_DRIVE
  if (host == DriverHost::windowsUnderWine) {
    // Each run has an X server and a Wine server of its own, so no state passes between runs.
    return "sh " ALCOHOL75_RUN_IN_WINE " " ALCOHOL75_WINE_PREFIX " " + screenOf(options) +
           " " ALCOHOL75_WINDOWS_DRIVE " " + options;
  }
#endif
  (void)host;
  return std::string(ALCOHOL75_DRIVE) + " " + options;
}

}  // namespace drive_run_detail

// Runs the driver of `host` with a script on standard input.
inline DriveResult drive(DriverHost host, const std::string& script,
                         const std::string& options = "") {
  using namespace drive_run_detail;
  const std::string scriptPath = scratchPath("script.txt");
  const std::string errorPath = scratchPath("errors.txt");
  std::ofstream(scriptPath, std::ios::binary) << script;
  const std::string command = commandFor(host, options) + " < " + scriptPath + " 2> " + errorPath;
  DriveResult result;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) {
      result.output.append(buffer, count);
    }
    const int wait = pclose(pipe);
    result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  }
  result.errors = readAll(errorPath);
  std::remove(scriptPath.c_str());
  std::remove(errorPath.c_str());
  return result;
}

// A suite of scenarios run against each host in turn.
class DriverRun : public testing::TestWithParam<DriverHost> {
 protected:
  void SetUp() override {
    if (GetParam() != DriverHost::windowsUnderWine) return;
    if (std::system("command -v wine >/dev/null 2>&1") != 0) {
      GTEST_SKIP() << "Wine is not installed (tools/install-deps.sh installs it)";
    }
#ifdef ALCOHOL75_WINDOWS_DRIVE
    ASSERT_TRUE(std::filesystem::exists(ALCOHOL75_WINDOWS_DRIVE))
        << "the target windows-programs did not build " ALCOHOL75_WINDOWS_DRIVE;
#endif
  }
  std::string runDriver(const std::string& script, const std::string& options = "") {
    return drive(GetParam(), script, options).output;
  }
  DriveResult run(const std::string& script, const std::string& options = "") {
    return drive(GetParam(), script, options);
  }
  bool onWine() const {
    return GetParam() == DriverHost::windowsUnderWine;
  }
  // A scratch file of this test process, and its name as the driver writes it: under Wine the
  // Linux root is drive Z:.
  static std::string scratchFile(const std::string& name) {
    return drive_run_detail::scratchPath(name);
  }
  std::string asDriverPath(const std::string& path) const {
    return onWine() ? "Z:" + path : path;
  }
};

// The hosts this build can drive: the Windows one needs the cross-compiled program.
inline std::vector<DriverHost> driverHosts() {
#ifdef ALCOHOL75_WINDOWS_DRIVE
  return {DriverHost::linuxHeadless, DriverHost::windowsUnderWine};
#else
  return {DriverHost::linuxHeadless};
#endif
}

#define ALCOHOL75_DRIVER_SUITE(suite) \
  INSTANTIATE_TEST_SUITE_P(Hosts, suite, testing::ValuesIn(driverHosts()), hostName)
