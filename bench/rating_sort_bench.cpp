// Sorting a rating's rows in the window by each column: 10 million rows of a rating result, as
// the window keeps them, the keys worked out once and each click's order after.
#include <benchmark/benchmark.h>
#include <array>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/list_loader.h"
#include "engine/rated_rows.h"
#include "engine/rating_run.h"
#include "tests/support/silent_sink.h"
#include "window/result_order.h"

namespace {

using orbisk::window::ResultOrder;
using orbisk::window::ResultRows;

constexpr std::size_t kRows = 10'000'000;

// A list of kRows random numbers of 5 to 9 digits with tails, rated with every class kept, in the
// row store as a rating run leaves it.
const ResultRows& RatedResult() {
  static const ResultRows rows = [] {
    const auto folder = std::filesystem::temp_directory_path() / "orbisk-rating-sort-bench";
    std::filesystem::create_directories(folder);
    const auto list = folder / "list.txt";
    {
      std::ofstream out(list, std::ios::binary);
      std::mt19937_64 random(26);
      for (std::size_t i = 0; i < kRows; ++i) {
        const std::size_t digits = 5 + random() % 5;
        std::string number = std::to_string(1 + random() % 9);
        while (number.size() < digits) number += static_cast<char>('0' + random() % 10);
        out << number << ";pass" << i << "\r\n";
      }
    }
    orbisk::RunState state;
    state.ResultDir = folder / "Result";
    std::filesystem::create_directories(state.ResultDir);
    state.Running = true;
    orbisk::SilentSink sink;
    orbisk::LoadNumberList(state, list, sink);
    std::array<std::int64_t, orbisk::kRatingClasses> kept{};
    orbisk::RunRating(state, sink, orbisk::RatingClass::Ordinary, false, kept);
    ResultRows result;
    const auto rated = std::make_shared<const orbisk::RatedRows>(state.List, state.GoodList);
    result.AppendRatedRows(rated, rated->Count());
    result.Publish();
    std::filesystem::remove_all(folder);
    return result;
  }();
  return rows;
}

using orbisk::window::kClassColumn;
using orbisk::window::kNumberColumn;
using orbisk::window::kScoreColumn;
using orbisk::window::kWhyColumn;

// The first click on a heading of a result never sorted: the keys of the column worked out, then
// the rows sorted (for "Номер" the number keys; for the three others the rating of every row,
// which serves all three).
void BM_FirstClickOfAResult(benchmark::State& bench) {
  const ResultRows& rows = RatedResult();
  const auto column = static_cast<std::size_t>(bench.range(0));
  for (auto _ : bench) {
    ResultOrder order;
    order.SortBy(column, rows, rows.Shown());
    bench.PauseTiming();
    order.Reset();  // the keys' memory given back outside the time
    bench.ResumeTiming();
  }
  bench.counters["rows"] = static_cast<double>(rows.Shown());
}

// A click on a heading, the keys there from an earlier click: the first on this heading (sorted by
// another before), or the second (which turns the order around).
void BM_Click(benchmark::State& bench) {
  const ResultRows& rows = RatedResult();
  const auto column = static_cast<std::size_t>(bench.range(0));
  const bool second_click = bench.range(1) != 0;
  const std::size_t other = column == kNumberColumn ? kScoreColumn : kNumberColumn;
  ResultOrder order;
  order.SortBy(kNumberColumn, rows, rows.Shown());
  order.SortBy(kScoreColumn, rows, rows.Shown());
  for (auto _ : bench) {
    bench.PauseTiming();
    order.SortBy(second_click ? column : other, rows, rows.Shown());
    bench.ResumeTiming();
    order.SortBy(column, rows, rows.Shown());
  }
  bench.counters["rows"] = static_cast<double>(rows.Shown());
}

// Argument: the column (0 "Номер", 1 "Класс", 2 "Баллы", 3 "Почему"); for BM_Click then 0 for the
// first click on that heading, 1 for the second. Wall time and the process's CPU time (all
// threads).
BENCHMARK(BM_FirstClickOfAResult)
    ->Arg(kNumberColumn)
    ->Arg(kScoreColumn)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime()
    ->MeasureProcessCPUTime();
BENCHMARK(BM_Click)
    ->ArgsProduct({{kNumberColumn, kClassColumn, kScoreColumn, kWhyColumn}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

BENCHMARK_MAIN();
