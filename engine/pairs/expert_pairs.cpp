// Expert pairs: numbers grouped by their bytes as a multiset, then each group searched alone.
#include "engine/pairs/expert_pairs.h"

#include <algorithm>
#include <vector>

#include "engine/big_buffer.h"
#include "engine/pairs/hash_sort.h"
#include "engine/pairs/number_hash.h"
#include "engine/pairs/sorted_walk.h"

namespace orbisk {
namespace {

// Groups of anagrams this small are compared number by number.
constexpr std::size_t kCompareAllAtMost = 8;

}  // namespace

bool FindExpertPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                     DistinctPairs& pairs) {
  // A swap keeps the bytes as a multiset, so partners share a multiset hash and a length.
  struct Anagram {
    std::uint64_t hash;  // MultisetHash
    std::uint32_t id;
  };
  BigArray<Anagram> anagrams(numbers.size());
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    anagrams[id] = {hash.Multiset(numbers[id].number), id};
    if (!pauses.Advance()) return false;
  }
  {
    BigArray<Anagram> scratch;
    SortByHash(anagrams, scratch, [](const Anagram& a, const Anagram& b) {
      return a.hash != b.hash ? a.hash < b.hash : a.id < b.id;
    });
  }
  if (!pauses.Advance(anagrams.size())) return false;
  std::vector<std::uint32_t> ids;
  for (auto group = anagrams.begin(); group != anagrams.end();) {
    auto group_end = group + 1;
    while (group_end != anagrams.end() && group_end->hash == group->hash) ++group_end;
    ids.clear();
    for (auto a = group; a != group_end; ++a) ids.push_back(a->id);
    group = group_end;
    // Different multisets that share a hash by chance may differ in length too.
    const auto length_of = [&](std::uint32_t id) { return numbers[id].number.size(); };
    const auto shorter = [&](std::uint32_t a, std::uint32_t b) {
      return length_of(a) < length_of(b);
    };
    if (!std::is_sorted(ids.begin(), ids.end(), shorter)) {
      std::stable_sort(ids.begin(), ids.end(), shorter);
    }
    for (auto same = ids.begin(); same != ids.end();) {
      const std::size_t length = length_of(*same);
      const auto same_end =
          std::find_if(same, ids.end(), [&](std::uint32_t id) { return length_of(id) != length; });
      const std::span anagrams_of_length(same, same_end);
      const bool searched =
          anagrams_of_length.size() <= kCompareAllAtMost
              ? TestEveryTwo(numbers, anagrams_of_length, IsExpertPair, pauses, pairs)
              : FindPairsBySortedWalk(numbers, hash, anagrams_of_length, length,
                                      Difference::kThereAndSwap, pauses, pairs);
      if (!searched) return false;
      same = same_end;
    }
  }
  return true;
}

}  // namespace orbisk
