// The matches of a run: `GoodList`, and for the scan also `BadList`.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/big_buffer.h"
#include "engine/entry_bitmap.h"
#include "engine/number_list.h"

namespace orbisk {

// What a run found, of one of four kinds, whichever it put here last. The single-number scan puts
// whole entries here, recorded in a bitmap of the list's entries; a streamed run's list holds only
// the entries it found, all of them set, and its `BadList` went to bad.txt as it loaded. The pair
// search puts pairs of list entries here, each
// shown as three entries: the first number, the second and an empty one. Generator mode puts the
// numbers it found here, as values, up to kMaxGeneratedRows of them. The rating puts the entries
// it kept here in its own order, best first.
class Matches {
 public:
  // A wide range can match billions of numbers; the file gets them all, the list this many.
  static constexpr std::size_t kMaxGeneratedRows = 1'000'000;

  // Holds a scan's result: the `count` entries set in `good`.
  void SetScanned(EntryBitmap good, std::size_t count) {
    Clear();
    held_ = Scanned{std::move(good)};
    entries_ = count;
  }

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
    held_ = Pairs{std::move(entries), std::move(runs)};
    entries_ = 3 * pairs;
  }
  bool HoldsPairs() const { return std::holds_alternative<Pairs>(held_); }
  bool HoldsScanned() const { return std::holds_alternative<Scanned>(held_); }

  // Holds a rating result: the kept entries in the order they are shown.
  void SetRanked(BigArray<std::uint32_t> entries) {
    Clear();
    entries_ = entries.size();
    held_ = Ranked{std::move(entries)};
  }
  bool HoldsRanked() const { return std::holds_alternative<Ranked>(held_); }
  // The list entry of row k of a rating result.
  std::size_t RankedEntry(std::size_t row) const { return std::get<Ranked>(held_).entries[row]; }

  void StartGenerated() {
    Clear();
    held_.emplace<Generated>();
  }
  // Keeps the number when there is room for it.
  void AddGenerated(std::uint64_t number) {
    std::vector<std::uint64_t>& numbers = std::get<Generated>(held_).numbers;
    if (numbers.size() < kMaxGeneratedRows) {
      numbers.push_back(number);
      ++entries_;
    }
  }

  // Number of entries: a pair counts three.
  std::size_t Size() const { return entries_; }

  // Calls visit(first, second) for each pair from pair `from` on, in order, until it returns false.
  template <class Visit>
  void ForEachPair(std::size_t from, Visit&& visit) const {
    const Pairs* pairs = std::get_if<Pairs>(&held_);
    if (pairs == nullptr || pairs->runs.empty()) return;
    const BigArray<PairRun>& runs = pairs->runs;
    // The run holding pair `from`: the last one whose pairs begin at or before it.
    const PairRun* run =
        std::upper_bound(runs.data(), runs.data() + runs.size(), from,
                         [](std::size_t pair, const PairRun& r) { return pair < r.before; }) -
        1;
    std::uint64_t k = from - run->before;
    for (const PairRun* end = runs.data() + runs.size(); run != end; ++run, k = 0) {
      for (; k < run->count; ++k) {
        if (!visit(run->first, pairs->entries[run->offset + k])) return;
      }
    }
  }

  // Holds nothing, and gives its memory back.
  void Clear() {
    held_ = std::monostate();
    entries_ = 0;
  }

  // Calls visit(text) for each entry in order until it returns false. Scan entries are whole lines.
  template <class Visit>
  void ForEach(const NumberList& list, Visit&& visit) const {
    if (const auto* scanned = std::get_if<Scanned>(&held_)) {
      scanned->good.ForEachSet([&](std::size_t entry) { return visit(list.Entry(entry)); });
    } else if (HoldsPairs()) {
      ForEachPair(0, [&](std::uint32_t first, std::uint32_t second) {
        return visit(list.Number(first)) && visit(list.Number(second)) && visit(std::string_view());
      });
    } else if (const auto* ranked = std::get_if<Ranked>(&held_)) {
      for (const std::uint32_t entry : ranked->entries) {
        if (!visit(list.Entry(entry))) return;
      }
    } else if (const auto* generated = std::get_if<Generated>(&held_)) {
      for (const std::uint64_t number : generated->numbers) {
        char text[20];
        const auto end = std::to_chars(text, text + sizeof text, number).ptr;
        if (!visit(std::string_view(text, static_cast<std::size_t>(end - text)))) return;
      }
    }
  }

 private:
  struct Scanned {
    EntryBitmap good;
  };
  struct Pairs {
    BigArray<std::uint32_t> entries;
    BigArray<PairRun> runs;
  };
  struct Ranked {
    BigArray<std::uint32_t> entries;
  };
  struct Generated {
    std::vector<std::uint64_t> numbers;
  };

  std::variant<std::monostate, Scanned, Pairs, Ranked, Generated> held_;
  std::size_t entries_ = 0;
};

}  // namespace orbisk
