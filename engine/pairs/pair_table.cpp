// Filing pairs of entries by first index: a counting sort, then each entry's partners in order.
#include "pair_table.h"

#include <algorithm>

namespace orbisk {

template <class File>
bool PairTable::ForEachEntryPair(const DistinctNumbers& numbers, const DistinctPairs& pairs,
                                 PairRule rule, File&& file) const {
  for (const auto& [a, b] : pairs) {
    for (const std::uint32_t x : numbers.HoldersOf(a)) {
      for (const std::uint32_t y : numbers.HoldersOf(b)) {
        if (!file(std::min(x, y), std::max(x, y))) return false;
      }
    }
  }
  for (std::size_t id = 0; id < numbers.size(); ++id) {
    const auto holders = numbers.HoldersOf(id);
    if (holders.size() < 2 || !rule(numbers[id].number, numbers[id].number)) continue;
    for (std::size_t s = 0; s < holders.size(); ++s) {
      for (std::size_t t = s + 1; t < holders.size(); ++t) {
        if (!file(holders[s], holders[t])) return false;
      }
    }
  }
  return true;
}

bool PairTable::Build(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
                      SearchPauses& pauses) {
  // Two passes over the same pairs, so that they are never held twice: count each first index's
  // partners, then file them from the end of its stretch down. Afterwards starts_[i] is where
  // entry i's stretch begins.
  const std::size_t entries = numbers.EntryCount();
  starts_.clear();
  starts_.resize(entries + 1);
  const bool counted =
      ForEachEntryPair(numbers, pairs, rule, [&](std::uint32_t first, std::uint32_t) {
        ++starts_[first];
        return pauses.Advance();
      });
  if (!counted) return false;
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < entries; ++i) starts_[i] = total += starts_[i];
  starts_[entries] = total;
  partners_.resize(total);
  const bool filed =
      ForEachEntryPair(numbers, pairs, rule, [&](std::uint32_t first, std::uint32_t second) {
        partners_[--starts_[first]] = second;
        return pauses.Advance();
      });
  if (!filed) return false;

  // Each stretch sorted; a pair that the index found twice is kept once.
  std::uint64_t kept = 0;
  for (std::size_t i = 0; i < entries; ++i) {
    const auto begin = partners_.begin() + starts_[i];
    const auto end = partners_.begin() + starts_[i + 1];
    std::sort(begin, end);
    const std::uint64_t stretch = kept;
    for (auto partner = begin; partner != end; ++partner) {
      if (kept == stretch || partners_[kept - 1] != *partner) partners_[kept++] = *partner;
    }
    starts_[i] = stretch;
    if (!pauses.Advance()) return false;
  }
  starts_[entries] = kept;
  partners_.resize(kept);
  return true;
}

}  // namespace orbisk
