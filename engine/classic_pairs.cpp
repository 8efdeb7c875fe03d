// Classic pairs by sorting keys: the number with one position blanked, position by position.
#include "classic_pairs.h"

#include <algorithm>
#include <numeric>

#include "number_hash.h"

namespace orbisk {
namespace {

// Two numbers that differ only at position p are equal once p is blanked in both. For each
// position the numbers of one length are keyed by that blanked number's hash and sorted, so that
// the numbers sharing a key stand together. A key costs O(1): the byte's term leaves the hash.
bool PairByBlankedPositions(const DistinctNumbers& numbers, std::span<const std::uint32_t> ids,
                            std::size_t length, SearchPauses& pauses, DistinctPairs& pairs) {
  struct Keyed {
    std::uint64_t hash;
    std::uint32_t id;
  };
  std::vector<Keyed> keyed(ids.size());
  std::uint64_t weight = 1;  // base^(length − 1 − p)
  for (std::size_t p = length; p-- > 0;) {
    for (std::size_t t = 0; t < ids.size(); ++t) {
      const DistinctNumber& n = numbers[ids[t]];
      keyed[t] = {HashSub(n.hash, HashMul(ByteWeight(n.number[p]), weight)), ids[t]};
      if (!pauses.Advance()) return false;
    }
    std::sort(keyed.begin(), keyed.end(),
              [](const Keyed& a, const Keyed& b) { return a.hash < b.hash; });
    for (auto run = keyed.begin(); run != keyed.end();) {
      const auto run_end =
          std::find_if(run, keyed.end(), [&](const Keyed& k) { return k.hash != run->hash; });
      for (auto a = run; a != run_end; ++a) {
        for (auto b = a + 1; b != run_end; ++b) {
          if (IsClassicPair(numbers[a->id].number, numbers[b->id].number)) {
            pairs.push_back({a->id, b->id});
          }
          if (!pauses.Advance()) return false;
        }
      }
      run = run_end;
    }
    weight = HashMul(weight, kHashBase);
  }
  return true;
}

}  // namespace

bool FindClassicPairs(const DistinctNumbers& numbers, SearchPauses& pauses, DistinctPairs& pairs) {
  // Only numbers of one length can pair; within a length, numbers keep their list order.
  std::vector<std::uint32_t> ids(numbers.size());
  std::iota(ids.begin(), ids.end(), 0);
  std::stable_sort(ids.begin(), ids.end(), [&](std::uint32_t a, std::uint32_t b) {
    return numbers[a].number.size() < numbers[b].number.size();
  });
  if (!pauses.Advance(ids.size())) return false;
  for (auto group = ids.begin(); group != ids.end();) {
    const std::size_t length = numbers[*group].number.size();
    const auto group_end = std::find_if(
        group, ids.end(), [&](std::uint32_t id) { return numbers[id].number.size() != length; });
    const std::span<const std::uint32_t> same_length(group, group_end);
    // Each number meets either the other numbers of its length one by one or its own positions
    // one by one, whichever are fewer: a few long numbers cost a few comparisons, and many short
    // ones cost one sort per position.
    const bool found = same_length.size() - 1 <= length
                           ? TestEveryTwo(numbers, same_length, IsClassicPair, pauses, pairs)
                           : PairByBlankedPositions(numbers, same_length, length, pauses, pairs);
    if (!found) return false;
    group = group_end;
  }
  return true;
}

}  // namespace orbisk
