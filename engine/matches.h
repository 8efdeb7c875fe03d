// The matches of a run: `GoodList`, and for the scan also `BadList`.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/big_buffer.h"
#include "engine/entry_bitmap.h"
#include "engine/number_list.h"

namespace orbisk {

// The single-number scan puts whole entries here, recorded in a bitmap of the loaded entries;
// `BadList` is then every scanned entry whose bit is clear, in list order. The pair search puts
// pairs of list entries here, each shown as three entries: the first number, the second and an
// empty one. Generator mode puts the numbers it found here, as values, up to kMaxGeneratedRows of
// them. The rating puts the entries it kept here in its own order, best first.
class Matches {
 public:
  // A wide range can match billions of numbers; the file gets them all, the list this many.
  static constexpr std::size_t kMaxGeneratedRows = 1'000'000;

  // Prepares for a scan that tests the first `entries` loaded entries.
  void StartScan(std::size_t entries) {
    Clear();
    good_ = EntryBitmap(entries);
  }
  // Entries arrive in ascending order, each once.
  void AddEntry(std::size_t index) {
    good_.Set(index);
    ++entries_;
  }
  // The scan's bitmap: the entries in GoodList.
  const EntryBitmap& Bits() const { return good_; }

  // The pairs of one first entry: (first, entries[offset + k]) for k below count, in that order.
  // `before` counts the pairs of the runs before it, so pair k is found without a walk.
  struct PairRun {
    std::uint64_t offset;
    std::uint64_t before;
    std::uint32_t first;
    std::uint32_t count;
  };
  // Holds a pair result of `pairs` pairs: the pairs of each run in turn. Runs of first entries
  // whose numbers repeat point into the same stretch of `entries`, so a result of tens of
  // millions of pairs takes a few bytes a list entry.
  void SetPairs(BigArray<std::uint32_t> entries, BigArray<PairRun> runs, std::size_t pairs) {
    Clear();
    pair_entries_ = std::move(entries);
    pair_runs_ = std::move(runs);
    entries_ = 3 * pairs;
  }

  // Holds a rating result: the kept entries in the order they are shown.
  void SetRanked(BigArray<std::uint32_t> entries) {
    Clear();
    entries_ = entries.size();
    ranked_ = std::move(entries);
  }
  bool HoldsRanked() const { return !ranked_.empty(); }
  // The list entry of row k of a rating result.
  std::size_t RankedEntry(std::size_t row) const { return ranked_[row]; }

  void StartGenerated() { Clear(); }
  // Keeps the number when there is room for it.
  void AddGenerated(std::uint64_t number) {
    if (generated_.size() < kMaxGeneratedRows) {
      generated_.push_back(number);
      ++entries_;
    }
  }

  // Number of entries: a pair counts three.
  std::size_t Size() const { return entries_; }
  bool HoldsPairs() const { return !pair_runs_.empty(); }

  // Calls visit(first, second) for each pair from pair `from` on, in order, until it returns false.
  template <class Visit>
  void ForEachPair(std::size_t from, Visit&& visit) const {
    if (pair_runs_.empty()) return;
    // The run holding pair `from`: the last one whose pairs begin at or before it.
    const PairRun* run =
        std::upper_bound(pair_runs_.data(), pair_runs_.data() + pair_runs_.size(), from,
                         [](std::size_t pair, const PairRun& r) { return pair < r.before; }) -
        1;
    std::uint64_t k = from - run->before;
    for (const PairRun* end = pair_runs_.data() + pair_runs_.size(); run != end; ++run, k = 0) {
      for (; k < run->count; ++k) {
        if (!visit(run->first, pair_entries_[run->offset + k])) return;
      }
    }
  }

  void Clear() {
    good_ = EntryBitmap();
    pair_runs_.Release();
    pair_entries_.Release();
    ranked_.Release();
    std::vector<std::uint64_t>().swap(generated_);
    entries_ = 0;
  }

  // Calls visit(text) for each entry in order until it returns false. Scan entries are whole lines.
  template <class Visit>
  void ForEach(const NumberList& list, Visit&& visit) const {
    if (HoldsPairs()) {
      ForEachPair(0, [&](std::uint32_t first, std::uint32_t second) {
        return visit(list.Number(first)) && visit(list.Number(second)) && visit(std::string_view());
      });
      return;
    }
    for (const std::uint32_t entry : ranked_) {
      if (!visit(list.Entry(entry))) return;
    }
    for (const std::uint64_t number : generated_) {
      char text[20];
      const auto end = std::to_chars(text, text + sizeof text, number).ptr;
      if (!visit(std::string_view(text, static_cast<std::size_t>(end - text)))) return;
    }
    good_.ForEachSet([&](std::size_t entry) { return visit(list.Entry(entry)); });
  }

 private:
  EntryBitmap good_;
  BigArray<PairRun> pair_runs_;
  BigArray<std::uint32_t> pair_entries_;
  BigArray<std::uint32_t> ranked_;
  std::vector<std::uint64_t> generated_;
  std::size_t entries_ = 0;
};

}  // namespace orbisk
