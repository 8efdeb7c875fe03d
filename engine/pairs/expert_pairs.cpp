// Expert pairs: numbers grouped by their bytes as a multiset, then swaps looked up by hash.
#include "expert_pairs.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "flat_array.h"
#include "hash_sort.h"
#include "number_hash.h"

namespace orbisk {
namespace {

// Looks up every swap of two positions p < q of each number whose byte at p is the greater: the
// number with the smaller byte first is found from its partner, so each pair is found once. A
// swap's hash costs O(1): the two bytes' terms trade places, changing the hash by
// (high − low) · (base^(length − 1 − q) − base^(length − 1 − p)).
bool PairBySwaps(const DistinctNumbers& numbers, const NumberHash& hash,
                 std::span<const std::uint32_t> ids, std::size_t length, SearchPauses& pauses,
                 DistinctPairs& pairs) {
  // The group's numbers by hash, in an open-addressing table of at least twice their count.
  const std::size_t slots = std::bit_ceil(2 * ids.size());
  std::vector<std::uint32_t> table(slots, 0);  // id + 1, or 0 for an empty slot
  for (const std::uint32_t id : ids) {
    std::size_t slot = numbers[id].hash & (slots - 1);
    while (table[slot] != 0) slot = (slot + 1) & (slots - 1);
    table[slot] = id + 1;
  }
  std::vector<std::uint64_t> weights(length);  // weights[k] = base^(length − 1 − k)
  std::uint64_t weight = 1;
  for (std::size_t k = length; k-- > 0;) {
    weights[k] = weight;
    weight = HashMul(weight, hash.Base());
  }
  for (const std::uint32_t id : ids) {
    const DistinctNumber& b = numbers[id];
    for (std::size_t p = 0; p < length; ++p) {
      const auto high = static_cast<unsigned char>(b.number[p]);
      for (std::size_t q = p + 1; q < length; ++q) {
        const auto low = static_cast<unsigned char>(b.number[q]);
        if (high <= low) continue;
        const std::uint64_t swapped =
            HashSub(b.hash, HashMul(high - low, HashSub(weights[p], weights[q])));
        for (std::size_t slot = swapped & (slots - 1); table[slot] != 0;
             slot = (slot + 1) & (slots - 1)) {
          const std::uint32_t a = table[slot] - 1;
          if (numbers[a].hash == swapped && IsExpertPair(numbers[a].number, b.number)) {
            pairs.push_back({a, id});
          }
        }
        if (!pauses.Advance()) return false;
      }
    }
  }
  return true;
}

// One group of anagrams of one length. Each number meets either the other members of its group
// or its own swaps, whichever are fewer: long numbers are compared directly, and large groups of
// short anagrams are searched.
bool PairAnagrams(const DistinctNumbers& numbers, const NumberHash& hash,
                  std::span<const std::uint32_t> ids, std::size_t length, SearchPauses& pauses,
                  DistinctPairs& pairs) {
  if (ids.size() < 2) return true;
  const std::uint64_t swaps = std::uint64_t{length} * (length - 1) / 2;
  return ids.size() - 1 <= swaps ? TestEveryTwo(numbers, ids, IsExpertPair, pauses, pairs)
                                 : PairBySwaps(numbers, hash, ids, length, pauses, pairs);
}

}  // namespace

bool FindExpertPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                     DistinctPairs& pairs) {
  // A swap keeps the bytes as a multiset, so partners share a multiset hash and a length.
  struct Anagram {
    std::uint64_t hash;  // MultisetHash
    std::uint32_t id;
  };
  FlatArray<Anagram> anagrams(numbers.size());
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    anagrams[id] = {hash.Multiset(numbers[id].number), id};
    if (!pauses.Advance()) return false;
  }
  {
    FlatArray<Anagram> scratch;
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
      if (!PairAnagrams(numbers, hash, std::span(same, same_end), length, pauses, pairs)) {
        return false;
      }
      same = same_end;
    }
  }
  return true;
}

}  // namespace orbisk
