// The numeric conversions next to the standard library's: reading against strtod and
// std::from_chars, writing against snprintf("%.6g") and std::to_chars(general, 6).
#include <benchmark/benchmark.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "logic/float_to_text.h"
#include "logic/text_to_float.h"

namespace {
// Each index becomes one benchmark argument, covering integer, fractional, small and exponent
// forms.
const std::array<const char*, 5> kTexts = {"123.456", "1000", "95", "0.001234", "1.57895e6"};
const std::array<float, 6> kValues = {789.47f, 1266.67f, 95.0f, 1.57895e6f, 0.00123f, 12345.25f};

// Finite singles spread over the whole exponent range, the same every run.
std::vector<float> spreadOfValues() {
  std::vector<float> values;
  // A fixed seed and a 32-bit linear congruential step, wrapping modulo 2^32, give the same 1024
  // values on every run. Reading the state as float bits reaches every exponent; NaN and infinity
  // patterns are skipped.
  std::uint32_t state = 12345;
  while (values.size() < 1024) {
    state = state * 1664525 + 1013904223;
    const float value = std::bit_cast<float>(state);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

void readArguments(benchmark::internal::Benchmark* benchmark) {
  // Registers one run for each index from 0 to size - 1, inclusive.
  benchmark->DenseRange(0, kTexts.size() - 1);
}

void writeArguments(benchmark::internal::Benchmark* benchmark) {
  benchmark->DenseRange(0, kValues.size() - 1);
}

void BM_ReadTextToFloat(benchmark::State& state) {
  const char* text = kTexts[state.range(0)];
  const std::size_t length = std::strlen(text);
  for (auto _ : state) {
    // Hiding the pointer from the optimiser stops it from treating the text as a constant and
    // folding the parse.
    benchmark::DoNotOptimize(text);
    benchmark::DoNotOptimize(textToFloat(TextView(text, length)));
  }
  state.SetLabel(text);
}
BENCHMARK(BM_ReadTextToFloat)->Apply(readArguments);

void BM_ReadStrtod(benchmark::State& state) {
  const char* text = kTexts[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    // strtod reads a double, which is then narrowed, as from_chars is below, so all three readers
    // end in a float.
    benchmark::DoNotOptimize(static_cast<float>(std::strtod(text, nullptr)));
  }
  state.SetLabel(text);
}
BENCHMARK(BM_ReadStrtod)->Apply(readArguments);

void BM_ReadFromChars(benchmark::State& state) {
  const char* text = kTexts[state.range(0)];
  const std::size_t length = std::strlen(text);
  for (auto _ : state) {
    benchmark::DoNotOptimize(text);
    double value = 0;
    // The result code is ignored; every text in kTexts parses.
    std::from_chars(text, text + length, value);
    benchmark::DoNotOptimize(static_cast<float>(value));
  }
  state.SetLabel(text);
}
BENCHMARK(BM_ReadFromChars)->Apply(readArguments);

void BM_WriteFloatToText(benchmark::State& state) {
  float value = kValues[state.range(0)];
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    benchmark::DoNotOptimize(floatToText(value));
  }
  // The label is made once, outside the timed loop.
  state.SetLabel(floatToText(value));
}
BENCHMARK(BM_WriteFloatToText)->Apply(writeArguments);

void BM_WriteSnprintf(benchmark::State& state) {
  float value = kValues[state.range(0)];
  std::array<char, 32> buffer;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    // The value is cast to double, which is what a variadic call would promote it to anyway.
    std::snprintf(buffer.data(), buffer.size(), "%.6g", static_cast<double>(value));
    benchmark::DoNotOptimize(buffer);
  }
  state.SetLabel(buffer.data());
}
BENCHMARK(BM_WriteSnprintf)->Apply(writeArguments);

void BM_WriteToChars(benchmark::State& state) {
  float value = kValues[state.range(0)];
  std::array<char, 32> buffer;
  for (auto _ : state) {
    benchmark::DoNotOptimize(value);
    *std::to_chars(buffer.data(), buffer.data() + buffer.size() - 1, value,
                   std::chars_format::general, 6)
         .ptr = '\0';
    // to_chars writes no terminator, so the call above stops one byte short of the buffer and puts
    // '\0' at the returned end, keeping the label a C string.
    benchmark::DoNotOptimize(buffer);
  }
  state.SetLabel(buffer.data());
}
BENCHMARK(BM_WriteToChars)->Apply(writeArguments);

// One call per item over the spread, so that branch prediction cannot learn a single value.
template <typename Write>
void writeSpread(benchmark::State& state, Write write) {
  const std::vector<float> values = spreadOfValues();
  for (auto _ : state) {
    // Each timed iteration writes all 1024 values.
    for (const float value : values) write(value);
  }
  // Counting items lets the report give a rate per value rather than per batch.
  state.SetItemsProcessed(state.iterations() * values.size());
}

void BM_WriteSpreadFloatToText(benchmark::State& state) {
  writeSpread(state, [](float value) { benchmark::DoNotOptimize(floatToText(value)); });
}
BENCHMARK(BM_WriteSpreadFloatToText);

void BM_WriteSpreadSnprintf(benchmark::State& state) {
  std::array<char, 32> buffer;
  writeSpread(state, [&buffer](float value) {
    std::snprintf(buffer.data(), buffer.size(), "%.6g", static_cast<double>(value));
    benchmark::DoNotOptimize(buffer);
  });
}
BENCHMARK(BM_WriteSpreadSnprintf);

void BM_WriteSpreadToChars(benchmark::State& state) {
  std::array<char, 32> buffer;
  writeSpread(state, [&buffer](float value) {
    // Here the whole buffer is available and no terminator is written, since the text is never
    // read back.
    std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general,
                  6);
    benchmark::DoNotOptimize(buffer);
  });
}
BENCHMARK(BM_WriteSpreadToChars);
}  // namespace
