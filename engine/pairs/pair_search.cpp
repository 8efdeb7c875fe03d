// The pair search: an index of the list finds the pairs, which are then handed out in list order.
#include "engine/pairs/pair_search.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/pairs/classic_pairs.h"
#include "engine/pairs/distinct_numbers.h"
#include "engine/pairs/expert_pairs.h"
#include "engine/pairs/pair_table.h"
#include "engine/pairs/pro_pairs.h"
#include "engine/pairs/search_pauses.h"
#include "patterns/category_table.h"
#include "patterns/pair_rules.h"

namespace orbisk {
namespace {

// The index that finds the pairs of each rule, by the short name of its row in the category table
// (function addresses are no constants to compare in every build). Its finding takes about
// `steps_per_number` steps of work for each distinct number (on a million lines of
// bench/make_list, numbers of 5 to 9 digits), which the bar goes by.
struct PairIndex {
  std::string_view name;
  DistinctPairFinder find;
  std::uint64_t steps_per_number;
};
constexpr PairIndex kPairIndexes[] = {
    {"classic", FindClassicPairs, 12}, {"pro", FindProPairs, 2}, {"expert", FindExpertPairs, 13}};

constexpr const PairIndex* IndexOf(std::string_view name) {
  for (const PairIndex& index : kPairIndexes) {
    if (index.name == name) return &index;
  }
  return nullptr;
}
static_assert(std::ranges::all_of(CategoryOf(Category::Pairs).variants,
                                  [](const VariantRow& row) {
                                    return IndexOf(row.name) != nullptr;
                                  }),
              "every pair rule of the category table has its index");

// Testing every pair costs n(n − 1)/2 rule tests, some 40 minutes for a million numbers; the
// index costs about as much as sorting the list, plus the pairs it finds. False on Stop.
bool FilePairs(const RunState& state, ProgressSink& sink, const VariantRow& variant,
               const NumberHash& hash, DistinctNumbers& numbers, PairTable& table) {
  SearchPauses pauses(state, sink);
  const auto entries = static_cast<std::size_t>(state.LoadedCount);
  pauses.BeginStage(0, entries);
  if (!numbers.Collect(state.List, entries, hash, pauses)) return false;
  const PairIndex& index = *IndexOf(variant.name);
  pauses.BeginStage(1, index.steps_per_number * numbers.size());
  DistinctPairs pairs;
  if (!index.find(numbers, hash, pauses, pairs)) return false;
  // Each pair is counted and filed both ways round, each number and entry a few times.
  pauses.BeginStage(2, 4 * pairs.size() + 4 * numbers.size() + 2 * numbers.EntryCount());
  return table.Build(numbers, pairs, std::get<PairRule>(variant.rule), pauses);
}

// Hands the pairs out as testing every pair in list order would find them: by first index, then
// by second. False on Stop.
bool AddPairs(RunState& state, ProgressSink& sink, PairTable& table) {
  const std::int64_t interval = 100 * state.SpeedFactor;
  sink.SetBarRange(0, state.LoadedCount);
  BigArray<Matches::PairRun> runs;
  std::size_t pairs = 0;
  for (std::int64_t i = 0; i < state.LoadedCount; ++i) {
    if (!state.Running) return false;
    if (i % interval == 0) {
      sink.SetBarPosition(i);
      sink.SetCounterText(std::to_string(state.FoundCount));
      sink.ProcessMessages();
    }
    const auto [offset, count] = table.PartnersAfter(static_cast<std::size_t>(i));
    if (count != 0) {
      runs.push_back(
          {offset, pairs, static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(count)});
    }
    pairs += count;
    state.FoundCount += static_cast<std::int64_t>(count);
  }
  state.GoodList.SetPairs(table.TakeEntries(), std::move(runs), pairs);
  return true;
}

}  // namespace

bool RunPairSearch(RunState& state, ProgressSink& sink, int variant, std::uint64_t hash_base) {
  if (const VariantRow* row = FindVariant(Category::Pairs, variant)) {
    DistinctNumbers numbers;
    PairTable table;
    if (!FilePairs(state, sink, *row, NumberHash(hash_base), numbers, table)) return false;
    if (!AddPairs(state, sink, table)) return false;
  }
  sink.SetStatusText("Найдено " + std::to_string(state.FoundCount) + " пар");
  return true;
}

bool RunPairSearch(RunState& state, ProgressSink& sink, int variant) {
  return RunPairSearch(state, sink, variant, DrawHashBase());
}

}  // namespace orbisk
