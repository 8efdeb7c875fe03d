// The pair search on lists built to make it crawl, against random lists of the same shape.
// usage: crafted_pairs_bench [RUNS] [LIMIT_SECONDS]
// Prints a Markdown table: median seconds of the search alone (the list loaded), crafted and
// shape-alike measured alternately, and their ratio. A search that passes LIMIT_SECONDS (default
// 60) is stopped and shown as "> LIMIT".
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/crafted_lists.h"
#include "engine/list_loader.h"
#include "engine/pairs/pair_search.h"
#include "engine/run_state.h"
#include "tests/support/silent_sink.h"

namespace {

using orbisk::bench::Numbers;
using Clock = std::chrono::steady_clock;

const char* const kRuleNames[] = {"Classic", "Pro", "Expert"};

// Presses Stop at the first pause after the deadline.
class DeadlineSink : public orbisk::SilentSink {
 public:
  explicit DeadlineSink(orbisk::RunState& state) : state_(state) {}
  void Start(double seconds) {
    deadline_ = Clock::now() +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
  }
  void ProcessMessages() override {
    if (Clock::now() > deadline_) orbisk::StopRun(state_);
  }

 private:
  orbisk::RunState& state_;
  Clock::time_point deadline_ = Clock::time_point::max();
};

// A run state holding one list, ready for searches.
struct LoadedList {
  LoadedList(const Numbers& numbers, const std::string& name) : sink(state) {
    const auto folder = std::filesystem::temp_directory_path() / "orbisk-crafted-bench";
    std::filesystem::create_directories(folder);
    const auto file = folder / (name + ".txt");
    orbisk::bench::WriteList(file.string(), numbers);
    orbisk::InitRunState(state, folder / "x");
    state.Running = true;
    state.SpeedFactor = 10;
    orbisk::LoadNumberList(state, file, sink);
  }

  // Seconds of one search, or nothing when it was stopped at the limit.
  std::optional<double> Search(int variant, std::optional<std::uint64_t> base, double limit) {
    state.GoodList.Clear();
    state.FoundCount = 0;
    state.Running = true;
    sink.Start(limit);
    const auto start = Clock::now();
    const bool done = base ? orbisk::RunPairSearch(state, sink, variant, *base)
                           : orbisk::RunPairSearch(state, sink, variant);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (!done) return std::nullopt;
    pairs = state.FoundCount;
    return seconds;
  }

  orbisk::RunState state;
  DeadlineSink sink;
  std::int64_t pairs = 0;
};

// The median of the runs, or nothing when any was stopped.
std::optional<double> Median(std::vector<std::optional<double>> runs) {
  std::vector<double> seconds;
  for (const auto& run : runs) {
    if (!run) return std::nullopt;
    seconds.push_back(*run);
  }
  std::sort(seconds.begin(), seconds.end());
  return seconds[seconds.size() / 2];
}

std::string Shown(std::optional<double> seconds, double limit) {
  char text[32];
  if (seconds) {
    std::snprintf(text, sizeof text, "%.4f", *seconds);
  } else {
    std::snprintf(text, sizeof text, "> %.0f", limit);
  }
  return text;
}

// One row: the crafted list and its shape-alike, searched alternately.
void Compare(const char* list_name, LoadedList& crafted, LoadedList& alike, int variant,
             std::optional<std::uint64_t> base, int runs, double limit) {
  std::vector<std::optional<double>> crafted_runs, alike_runs;
  for (int r = 0; r < runs; ++r) {
    crafted_runs.push_back(crafted.Search(variant, base, limit));
    alike_runs.push_back(alike.Search(variant, base, limit));
    if (!crafted_runs.back()) break;  // one stopped run says enough
  }
  const auto crafted_median = Median(crafted_runs);
  const auto alike_median = Median(alike_runs);
  std::string ratio = "";
  if (alike_median) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%.1f", crafted_median ? "" : "> ",
                  crafted_median.value_or(limit) / *alike_median);
    ratio = text;
  }
  std::printf("| %s | %s | %s | %s | %lld | %s | %s |\n", list_name, kRuleNames[variant],
              base ? "fixed (the old one)" : "drawn per search",
              Shown(crafted_median, limit).c_str(),
              crafted_median ? static_cast<long long>(crafted.pairs) : -1LL,
              Shown(alike_median, limit).c_str(), ratio.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
  const double limit = argc > 2 ? std::atof(argv[2]) : 60;
  using namespace orbisk::bench;

  const Numbers flood = HashFlood(kOldHashBase);
  LoadedList flood_list(flood, "flood");
  LoadedList flood_alike(ShapeAlike(flood), "flood-shape");
  LoadedList anagrams(CloseAnagrams(10'000, 448), "anagrams");
  LoadedList anagrams_alike(ShapeAlike(CloseAnagrams(10'000, 448)), "anagrams-shape");
  LoadedList copies(CloseCopies(3'000, 3'000), "copies");
  LoadedList copies_alike(ShapeAlike(CloseCopies(3'000, 3'000)), "copies-shape");
  const std::string flood_name =
      "8,192 numbers sharing a hash, " + std::to_string(flood[0].size()) + " digits";

  std::printf("Medians of %d alternating runs of the search alone (the list loaded), seconds;\n",
              runs);
  std::printf("a search stopped after %.0f s shows \"> %.0f\".\n\n", limit, limit);
  std::printf("| list | rule | hash base | crafted s | pairs | shape-alike s | ratio |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (int variant = 0; variant < 3; ++variant) {
    Compare(flood_name.c_str(), flood_list, flood_alike, variant, std::nullopt, runs, limit);
  }
  Compare("10,000 close anagrams, 448 digits", anagrams, anagrams_alike, 2, std::nullopt, runs,
          limit);
  Compare("3,000 close copies, 3,000 digits", copies, copies_alike, 0, std::nullopt, runs, limit);
  for (int variant = 0; variant < 3; ++variant) {
    Compare(flood_name.c_str(), flood_list, flood_alike, variant, kOldHashBase, runs, limit);
  }
  return 0;
}
