// Expert pairs: numbers grouped by their bytes as a multiset, then swaps looked up by hash.
#include "expert_pairs.h"

#include <algorithm>

#include "number_hash.h"

namespace orbisk {
namespace {

struct Hashed {
  std::uint64_t hash;
  std::uint32_t id;
};

// Looks up every swap of two positions p < q of each number whose byte at p is the greater: the
// number with the smaller byte first is found from its partner, so each pair is found once. A
// swap's hash costs O(1): both bytes' terms change places.
bool PairBySwaps(const DistinctNumbers& numbers, std::span<const std::uint32_t> ids,
                 std::size_t length, SearchPauses& pauses, DistinctPairs& pairs) {
  std::vector<Hashed> by_hash(ids.size());
  for (std::size_t t = 0; t < ids.size(); ++t) by_hash[t] = {numbers[ids[t]].hash, ids[t]};
  std::sort(by_hash.begin(), by_hash.end(),
            [](const Hashed& a, const Hashed& b) { return a.hash < b.hash; });
  std::vector<std::uint64_t> weights(length);  // weights[k] = base^(length − 1 − k)
  std::uint64_t weight = 1;
  for (std::size_t k = length; k-- > 0;) {
    weights[k] = weight;
    weight = HashMul(weight, kHashBase);
  }
  for (const std::uint32_t id : ids) {
    const DistinctNumber& b = numbers[id];
    for (std::size_t p = 0; p < length; ++p) {
      for (std::size_t q = p + 1; q < length; ++q) {
        const auto high = static_cast<unsigned char>(b.number[p]);
        const auto low = static_cast<unsigned char>(b.number[q]);
        if (high <= low) continue;
        const std::uint64_t difference = high - low;
        const std::uint64_t swapped = HashAdd(HashSub(b.hash, HashMul(difference, weights[p])),
                                              HashMul(difference, weights[q]));
        const auto [from, to] =
            std::equal_range(by_hash.begin(), by_hash.end(), Hashed{swapped, 0},
                             [](const Hashed& x, const Hashed& y) { return x.hash < y.hash; });
        for (auto a = from; a != to; ++a) {
          if (IsExpertPair(numbers[a->id].number, b.number)) pairs.push_back({a->id, id});
        }
        if (!pauses.Advance()) return false;
      }
    }
  }
  return true;
}

}  // namespace

bool FindExpertPairs(const DistinctNumbers& numbers, SearchPauses& pauses, DistinctPairs& pairs) {
  // A swap keeps the bytes as a multiset, so partners share a multiset hash and a length.
  struct Anagram {
    std::uint64_t multiset;
    std::size_t length;
    std::uint32_t id;
  };
  std::vector<Anagram> anagrams(numbers.size());
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    anagrams[id] = {MultisetHash(numbers[id].number), numbers[id].number.size(), id};
    if (!pauses.Advance()) return false;
  }
  std::sort(anagrams.begin(), anagrams.end(), [](const Anagram& a, const Anagram& b) {
    if (a.multiset != b.multiset) return a.multiset < b.multiset;
    return a.length != b.length ? a.length < b.length : a.id < b.id;
  });
  if (!pauses.Advance(anagrams.size())) return false;
  std::vector<std::uint32_t> ids;
  for (auto group = anagrams.begin(); group != anagrams.end();) {
    const auto group_end = std::find_if(group, anagrams.end(), [&](const Anagram& a) {
      return a.multiset != group->multiset || a.length != group->length;
    });
    ids.clear();
    for (auto a = group; a != group_end; ++a) ids.push_back(a->id);
    const std::size_t length = group->length;
    group = group_end;
    if (ids.size() < 2) continue;
    // Each number meets either the other members of its group or its own swaps, whichever are
    // fewer: long numbers are compared directly, and large groups of short anagrams are searched.
    const std::uint64_t swaps = std::uint64_t{length} * (length - 1) / 2;
    const bool found = ids.size() - 1 <= swaps
                           ? TestEveryTwo(numbers, ids, IsExpertPair, pauses, pairs)
                           : PairBySwaps(numbers, ids, length, pauses, pairs);
    if (!found) return false;
  }
  return true;
}

}  // namespace orbisk
