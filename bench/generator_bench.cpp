// Generator mode: numbers per second over the nine-digit range, one core.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/run_search.h"
#include "tests/support/silent_sink.h"

namespace {

void Generate(benchmark::State& bench, orbisk::Category category, const char* mask) {
  const auto folder = std::filesystem::temp_directory_path() / "orbisk-generator-bench";
  std::filesystem::create_directories(folder);
  orbisk::RunState state;
  state.ResultDir = folder;
  orbisk::RunSettings settings;
  settings.mode = orbisk::Mode::Generator;
  settings.category = category;
  settings.mask = mask;
  settings.range_start = "100000000";
  settings.range_end = "999999999";
  orbisk::SilentSink sink;
  for (auto _ : bench) {
    const auto outcome = orbisk::RunSearch(state, settings, sink);
    if (outcome.end != orbisk::RunEnd::Completed) bench.SkipWithError(outcome.message.c_str());
  }
  bench.counters["numbers/s"] =
      benchmark::Counter(900'000'000.0, benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove_all(folder);
}

void BM_GenerateMirrorsClassic(benchmark::State& bench) {
  Generate(bench, orbisk::Category::Mirrors, "");
}
void BM_GenerateMask(benchmark::State& bench) {
  Generate(bench, orbisk::Category::Mask, "1xx-yy-zz9");
}

// One iteration already goes through the whole range, so the count is fixed at one.
BENCHMARK(BM_GenerateMirrorsClassic)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GenerateMask)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
