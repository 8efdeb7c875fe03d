// Pair search on a million realistic numbers: each rule against sort(1) and the all-pairs loop.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/list_loader.h"
#include "engine/pairs/pair_search.h"
#include "engine/run_state.h"
#include "patterns/category_table.h"
#include "patterns/pair_rules.h"
#include "tests/support/silent_sink.h"

extern char** environ;

namespace {

constexpr std::size_t kListNumbers = 1'000'000;
constexpr std::size_t kAllPairsNumbers = 20'000;

// Sellers' lists: 7 to 9 digits (one number in fifty of 6), one in ten with a pattern (a final
// run of three, or a mirror), one in fifty repeated, and one in twenty a near copy of an earlier
// number (one digit changed, two swapped, or another final run).
std::string RealisticNumber(std::mt19937_64& random, const std::vector<std::string>& earlier) {
  const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  const auto digit = [&] { return static_cast<char>('0' + pick(10)); };
  const std::size_t kind = earlier.empty() ? 99 : pick(100);
  if (kind < 2) return earlier[pick(earlier.size())];
  if (kind < 7) {
    std::string number = earlier[pick(earlier.size())];
    const std::size_t p = 1 + pick(number.size() - 1);
    const std::size_t q = 1 + pick(number.size() - 1);
    switch (pick(3)) {
      case 0:
        number[p] = digit();
        break;
      case 1:
        std::swap(number[p], number[q]);
        break;
      default:
        std::fill(number.end() - 2 - static_cast<std::ptrdiff_t>(pick(2)), number.end(), digit());
        break;
    }
    return number;
  }
  const std::size_t length_pick = pick(100);
  const std::size_t length = length_pick < 2 ? 6 : length_pick < 32 ? 7 : length_pick < 65 ? 8 : 9;
  std::string number(length, '0');
  number[0] = static_cast<char>('1' + pick(9));
  for (std::size_t k = 1; k < length; ++k) number[k] = digit();
  if (kind < 12) {
    std::fill(number.end() - 3, number.end(), digit());
  } else if (kind < 17) {
    for (std::size_t k = 0; k < length / 2; ++k) number[length - 1 - k] = number[k];
  }
  return number;
}

// Writes the list once per process, with tails, as lines of a seller's file.
std::filesystem::path ListFile(std::size_t count) {
  const auto folder = std::filesystem::temp_directory_path() / "orbisk-pair-bench";
  std::filesystem::create_directories(folder);
  const auto file = folder / ("list-" + std::to_string(count) + ".txt");
  if (std::filesystem::exists(file)) return file;
  std::mt19937_64 random(2026);
  std::vector<std::string> numbers;
  numbers.reserve(count);
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    numbers.push_back(RealisticNumber(random, numbers));
    text += numbers.back() + ";pass" + std::to_string(random() % 100000) + "\r\n";
  }
  const auto partial = file.string() + ".part";
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  std::fwrite(text.data(), 1, text.size(), out);
  std::fclose(out);
  std::filesystem::rename(partial, file);
  return file;
}

// Peak resident memory from here on: the kernel's high-water mark is reset to what is resident
// now. A program started afterwards inherits this mark as its own starting point.
void ResetPeakMemory() {
  std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
  if (f == nullptr) return;
  std::fputs("5", f);
  std::fclose(f);
}

double PeakMemoryMb() {
  std::FILE* f = std::fopen("/proc/self/status", "r");
  if (f == nullptr) return 0;
  char line[256];
  double kb = 0;
  while (std::fgets(line, sizeof line, f) != nullptr) {
    if (std::sscanf(line, "VmHWM: %lf kB", &kb) == 1) break;
  }
  std::fclose(f);
  return kb / 1024;
}

// A run state holding the first `count` numbers of the benchmark list, ready for a search.
struct LoadedList {
  explicit LoadedList(std::size_t count) {
    orbisk::InitRunState(state, std::filesystem::temp_directory_path() / "orbisk-pair-bench" / "x");
    state.Running = true;
    state.SpeedFactor = 10;
    orbisk::LoadNumberList(state, ListFile(count), sink);
  }
  orbisk::RunState state;
  orbisk::SilentSink sink;
};

const char* const kRuleNames[] = {"Classic", "Pro", "Expert"};

// The search alone, the list loaded; peak memory counts the list, the index and the pairs.
void BM_PairSearch(benchmark::State& bench, int variant, std::size_t count) {
  LoadedList list(count);
  ResetPeakMemory();
  for (auto _ : bench) {
    bench.PauseTiming();
    list.state.GoodList.Clear();
    list.state.FoundCount = 0;
    list.state.Running = true;
    bench.ResumeTiming();
    orbisk::RunPairSearch(list.state, list.sink, variant);
  }
  bench.counters["pairs"] = static_cast<double>(list.state.FoundCount);
  bench.counters["peak_MB"] = PeakMemoryMb();
  bench.SetLabel(kRuleNames[variant]);
}

// The loop the index replaced: every pair in list order, with its progress points.
void BM_AllPairs(benchmark::State& bench, int variant) {
  LoadedList list(kAllPairsNumbers);
  auto& state = list.state;
  const orbisk::PairRule rule =
      std::get<orbisk::PairRule>(orbisk::FindVariant(orbisk::Category::Pairs, variant)->rule);
  for (auto _ : bench) {
    state.FoundCount = 0;
    const std::int64_t n = state.LoadedCount;
    const std::int64_t interval = 100 * state.SpeedFactor;
    for (std::int64_t i = 0; i < n; ++i) {
      const auto first = state.List.Number(i);
      for (std::int64_t j = i + 1; j < n; ++j) {
        if ((i + j) % interval == 0) {
          list.sink.SetBarPosition(i);
          list.sink.SetCounterText(std::to_string(state.FoundCount));
          list.sink.ProcessMessages();
        }
        if (rule(first, state.List.Number(j))) ++state.FoundCount;
      }
    }
  }
  bench.counters["pairs"] = static_cast<double>(state.FoundCount);
  bench.SetLabel(kRuleNames[variant]);
}

// Runs a program to its end with its output discarded: wall seconds and peak resident memory.
struct ChildRun {
  double seconds = 0;
  double peak_mb = 0;
};

ChildRun RunChild(const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& setting : env) envp.push_back(const_cast<char*>(setting.c_str()));
  for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  ResetPeakMemory();
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  ChildRun run;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peak_mb = static_cast<double>(usage.ru_maxrss) / 1024;
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

void TimeChild(benchmark::State& bench, const std::vector<std::string>& args,
               const std::vector<std::string>& env) {
  double peak_mb = 0;
  for (auto _ : bench) {
    const ChildRun run = RunChild(args, env);
    if (run.seconds == 0) bench.SkipWithError(("cannot run " + args[0]).c_str());
    bench.SetIterationTime(run.seconds);
    peak_mb = std::max(peak_mb, run.peak_mb);
  }
  bench.counters["peak_MB"] = peak_mb;
}

// The whole run as a user starts it: loading, the pair search, no rows printed.
void BM_CliPairs(benchmark::State& bench, int variant) {
  const auto out = std::filesystem::temp_directory_path() / "orbisk-pair-bench" / "out";
  TimeChild(bench,
            {ORBISK_CLI, "--category", "pairs", "--variant", std::to_string(variant), "--out",
             out.string(), ListFile(kListNumbers).string()},
            {});
  bench.SetLabel(kRuleNames[variant]);
}

// What a user would run instead to bring equal numbers together: sort(1) of the same file.
void BM_Sort(benchmark::State& bench, const char* locale) {
  TimeChild(bench, {"sort", ListFile(kListNumbers).string()},
            locale == nullptr ? std::vector<std::string>{} : std::vector<std::string>{locale});
}

// Five runs each, reported by their median: this machine is shared, and its neighbours show.
void InProcess(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->DisplayAggregatesOnly(true);
}
void Child(benchmark::internal::Benchmark* b) {
  InProcess(b->UseManualTime());
}

BENCHMARK_CAPTURE(BM_PairSearch, Classic_1M, 0, kListNumbers)->Apply(InProcess);
BENCHMARK_CAPTURE(BM_PairSearch, Pro_1M, 1, kListNumbers)->Apply(InProcess);
BENCHMARK_CAPTURE(BM_PairSearch, Expert_1M, 2, kListNumbers)->Apply(InProcess);
BENCHMARK_CAPTURE(BM_Sort, environment_locale, nullptr)->Apply(Child);
BENCHMARK_CAPTURE(BM_Sort, C_locale, "LC_ALL=C")->Apply(Child);
BENCHMARK_CAPTURE(BM_CliPairs, Classic_1M, 0)->Apply(Child);
BENCHMARK_CAPTURE(BM_CliPairs, Pro_1M, 1)->Apply(Child);
BENCHMARK_CAPTURE(BM_CliPairs, Expert_1M, 2)->Apply(Child);
BENCHMARK_CAPTURE(BM_PairSearch, Classic_20k, 0, kAllPairsNumbers)->Apply(InProcess);
BENCHMARK_CAPTURE(BM_PairSearch, Pro_20k, 1, kAllPairsNumbers)->Apply(InProcess);
BENCHMARK_CAPTURE(BM_PairSearch, Expert_20k, 2, kAllPairsNumbers)->Apply(InProcess);
BENCHMARK_CAPTURE(BM_AllPairs, Classic_20k, 0)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AllPairs, Pro_20k, 1)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_AllPairs, Expert_20k, 2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
