// The first variant of each category, and the combination, on realistic numbers: time per number.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "engine/chosen_test.h"

namespace {

// The same mix of lengths and patterns the list maker writes, without the tails.
const std::vector<std::string>& Numbers() {
  // Built once, on the first call, and shared by every benchmark here; the fixed seed gives each
  // run of the program the same numbers.
  static const std::vector<std::string> numbers = [] {
    std::mt19937_64 random(2026);
    std::vector<std::string> made;
    for (int i = 0; i < 100'000; ++i) {
      const int length = 5 + static_cast<int>(random() % 5);
      std::string number(length, '0');
      for (auto& c : number) c = static_cast<char>('0' + random() % 10);
      // One number in twenty has its first half mirrored onto its end: 12345 becomes 12321, the
      // middle digit of an odd length staying as it is.
      if (i % 20 == 0) {
        for (int k = 0; k < length / 2; ++k) number[length - 1 - k] = number[k];
      }
      made.push_back(number);
    }
    return made;
  }();
  return numbers;
}

void TestEach(benchmark::State& bench, orbisk::Category category, std::string typed) {
  orbisk::RunSettings settings;
  settings.category = category;
  settings.mask = settings.combination = typed;
  orbisk::WithChosenTest(
      settings,
      [&](auto test) {
        for (auto _ : bench) {
          for (const auto& number : Numbers()) benchmark::DoNotOptimize(test(number));
        }
        return 0;
      },
      [] { return 0; });
  bench.SetItemsProcessed(bench.iterations() * static_cast<std::int64_t>(Numbers().size()));
}

BENCHMARK_CAPTURE(TestEach, MirrorsClassic, orbisk::Category::Mirrors, "");
BENCHMARK_CAPTURE(TestEach, LaddersAbc, orbisk::Category::Ladders, "");
BENCHMARK_CAPTURE(TestEach, VarietyXY, orbisk::Category::Variety, "");
BENCHMARK_CAPTURE(TestEach, RepeatsXx, orbisk::Category::Repeats, "");
BENCHMARK_CAPTURE(TestEach, Mask, orbisk::Category::Mask, "1xxyyz");
BENCHMARK_CAPTURE(TestEach, Combination, orbisk::Category::Combination, "77");

}  // namespace

BENCHMARK_MAIN();
