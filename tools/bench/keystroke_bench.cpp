#include <benchmark/benchmark.h>

#include "logic/memory_window_model.h"

namespace {
// One keystroke in the in-memory window: a digit typed into the method 1 volume box, through the
// text-changed handler, the conversions and the calculation, to the label's new text.
void BM_KeystrokeInTargetVolume(benchmark::State& state) {
  MemoryWindowModel model;
  model.create();
  const Text texts[] = {"1000", "10007"};  // the box before and after typing a 7
  std::size_t next = 0;
  for (auto _ : state) {
    model.edit(unit_numbers::编辑框_体积2, texts[next]);
    next ^= 1;
    benchmark::DoNotOptimize(model.control(unit_numbers::标签_计算结果)->text.data());
  }
}
BENCHMARK(BM_KeystrokeInTargetVolume);
}  // namespace
