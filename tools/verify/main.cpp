// Compares floatToText with the exact reference for every single bit pattern, or for every
// stride-th one, and exits non-zero if any text differs.
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "logic/float_to_text.h"
#include "reference_float_text.h"

namespace {
// The loop counter uses 64 bits so that the last pattern, 2^32 - 1, is reached and the counter can
// step past it.
constexpr std::uint64_t kPatternCount = std::uint64_t{1} << 32;
constexpr int kMismatchesShown = 20;

constexpr const char* kUsage = "usage: alcohol75-verify [--stride N] [--threads N]\n";
constexpr const char* kHelp =
    "Compares the program's number formatting (floatToText) with an exact reference for\n"
    "single-precision bit patterns, and prints the first differences.\n"
    "  --stride N   checks only every N-th bit pattern (default 1: all 2^32 of them)\n"
    "  --threads N  shares the work among N threads (default 1)\n"
    "  --help       shows this text\n"
    "The whole sweep is 2^32 checks of about a microsecond of CPU each: 20 to 50 minutes with\n"
    "--threads 2 on two cores, as busy as they are; --stride N takes an N-th of that.\n"
    "Exit status: 0 no difference, 1 a difference, 2 usage error, 3 the reference failed its own\n"
    "check.\n";

struct Options {
  std::uint64_t stride = 1;
  unsigned threads = 1;
  bool help = false;
};

// Options come in flag-value pairs. A value that strtoull reads as 0, non-numbers included, is
// refused. An odd argc means the pairs used every argument: "--stride 7 --threads 2" gives argc 5,
// while a flag left without its value makes argc even.
bool parseOptions(int argc, char** argv, Options& options) {
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    options.help = true;
    return true;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::uint64_t value = std::strtoull(argv[i + 1], nullptr, 10);
    if (value == 0) return false;
    if (std::strcmp(argv[i], "--stride") == 0) {
      options.stride = value;
    } else if (std::strcmp(argv[i], "--threads") == 0) {
      options.threads = static_cast<unsigned>(value);
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

struct Tally {
  std::atomic<std::uint64_t> checked{0};
  std::atomic<std::uint64_t> differed{0};
  std::mutex printing;
};

void reportMismatch(Tally& tally, std::uint32_t bits, const Text& got, const std::string& want) {
  std::lock_guard lock(tally.printing);
  // The post-increment counts every difference but prints only the first kMismatchesShown. The
  // lock keeps lines from different threads apart.
  if (tally.differed++ >= kMismatchesShown) return;
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  std::printf("bits 0x%08x (%.9g): floatToText gave \"%s\", exact reference \"%s\"\n",
              static_cast<unsigned>(bits), value, got.c_str(), want.c_str());
}

// The reference itself is checked on texts worked out by hand before it judges anything.
bool referenceKnowsWorkedTexts() {
  struct Row {
    std::uint32_t bits;
    const char* text;
  };
  // The rows cover ties rounded half up, and a carry that adds a digit (999999.5 to "1e+006").
  // They cover subnormals kept down to the 10^-44 place or lost to "0", and the largest finite
  // single. They also cover negative zero, negative infinity, and a NaN with its sign bit set that
  // still prints without "-".
  const Row rows[] = {
      {0x4640E500, "12345.3"},       // 12345.25, a tie
      {0x49FCEBA8, "2.07193e+006"},  // 2071925, a tie
      {0x497423F8, "1e+006"},        // 999999.5
      {0x00000005, "1e-044"},        // five times the smallest subnormal
      {0x00000003, "0"},             // 4.2e-45
      {0x7F7FFFFF, "3.40282e+038"},
      {0xC2BE0000, "-95"},
      {0x80000000, "0"},
      {0xFF800000, "-1.#INF"},
      {0xFFC00001, "1.#QNAN"},
  };
  bool allKnown = true;
  for (const Row& row : rows) {
    const std::string text = referenceFloatText(row.bits);
    if (text == row.text) continue;
    std::printf("reference gives \"%s\" for 0x%08x, expected \"%s\"\n", text.c_str(),
                static_cast<unsigned>(row.bits), row.text);
    allKnown = false;
  }
  return allKnown;
}

// Thread `index` of `count` checks samples index, index + count, ... of the strided sequence.
void checkShare(const Options& options, unsigned index, Tally& tally) {
  std::uint64_t checked = 0;
  // Threads take turns along the strided sequence. With stride 3 and 2 threads, thread 0 checks 0,
  // 6, 12, ... and thread 1 checks 3, 9, 15, ..., so together they check every third pattern once.
  const std::uint64_t step = options.stride * options.threads;
  for (std::uint64_t pattern = index * options.stride; pattern < kPatternCount; pattern += step) {
    const auto bits = static_cast<std::uint32_t>(pattern);
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    const Text got = floatToText(value);
    const std::string want = referenceFloatText(bits);
    if (got != want) reportMismatch(tally, bits, got, want);
    // The count stays local and is added to the shared atomic once, when the share is done.
    ++checked;
  }
  tally.checked += checked;
}
}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "%s(--help says more)\n", kUsage);
    return 2;
  }
  if (options.help) {
    std::printf("%s%s", kUsage, kHelp);
    return 0;
  }
  // The reference is checked before any thread starts, so a broken reference exits with 3 instead
  // of reporting differences.
  if (!referenceKnowsWorkedTexts()) return 3;
  Tally tally;
  std::vector<std::thread> workers;
  for (unsigned i = 0; i < options.threads; ++i) {
    // options and tally go to the threads by reference through cref and ref. Both outlive the
    // workers, which are all joined below before the totals are read.
    workers.emplace_back(checkShare, std::cref(options), i, std::ref(tally));
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("checked %llu single bit patterns (stride %llu), %llu differed\n",
              static_cast<unsigned long long>(tally.checked.load()),
              static_cast<unsigned long long>(options.stride),
              static_cast<unsigned long long>(tally.differed.load()));
  return tally.differed == 0 ? 0 : 1;
}
