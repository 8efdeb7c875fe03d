// Classic pairs by sorting keys: the number with one position blanked, position by position.
#include "classic_pairs.h"

#include <array>
#include <unordered_map>
#include <vector>

#include "flat_array.h"
#include "hash_sort.h"
#include "number_hash.h"

namespace orbisk {
namespace {

// Two numbers that differ only at one position are equal once it is blanked in both. Positions
// are counted from the end, so that blanking position p takes the same term, byte weight ×
// base^p, out of the hash of a number of any length; as every byte weighs at least 1, blanked
// numbers of different lengths still differ as polynomials. Pass p keys every number longer
// than p by its hash with position p blanked and sorts the keys, so that numbers sharing a key
// stand together; after the pass the numbers of length p + 1 are done. A key costs O(1).
bool PairByBlankedPositions(const DistinctNumbers& numbers, const NumberHash& hash,
                            FlatArray<std::uint32_t>& ids, SearchPauses& pauses,
                            DistinctPairs& pairs) {
  struct Keyed {
    std::uint64_t hash;
    std::uint32_t id;
  };
  FlatArray<Keyed> keyed;
  FlatArray<Keyed> scratch;
  std::array<std::uint64_t, 256> terms;  // what each byte adds at position p
  std::uint64_t weight = 1;              // base^p
  for (std::size_t p = 0; !ids.empty(); ++p) {
    for (std::size_t c = 0; c < terms.size(); ++c) {
      terms[c] = HashMul(ByteWeight(static_cast<char>(c)), weight);
    }
    keyed.resize(ids.size());
    std::size_t longer = 0;  // the numbers that take part in the next pass too
    for (std::size_t t = 0; t < ids.size(); ++t) {
      const DistinctNumber& n = numbers[ids[t]];
      const auto byte = static_cast<unsigned char>(n.number[n.number.size() - 1 - p]);
      keyed[t] = {HashSub(n.hash, terms[byte]), ids[t]};
      if (n.number.size() > p + 1) ids[longer++] = ids[t];
      if (!pauses.Advance()) return false;
    }
    ids.resize(longer);
    SortByHash(keyed, scratch, [](const Keyed& a, const Keyed& b) { return a.hash < b.hash; });
    for (auto run = keyed.begin(); run != keyed.end();) {
      auto run_end = run + 1;
      while (run_end != keyed.end() && run_end->hash == run->hash) ++run_end;
      // Most keys stand alone: their numbers are not even looked at.
      for (auto a = run; run_end - run > 1 && a != run_end; ++a) {
        for (auto b = a + 1; b != run_end; ++b) {
          if (IsClassicPair(numbers[a->id].number, numbers[b->id].number)) {
            pairs.push_back({a->id, b->id});
          }
          if (!pauses.Advance()) return false;
        }
      }
      run = run_end;
    }
    weight = HashMul(weight, hash.Base());
  }
  return true;
}

}  // namespace

bool FindClassicPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                      DistinctPairs& pairs) {
  // Only numbers of one length can pair. Each number meets either the other numbers of its
  // length one by one or its own positions one by one, whichever are fewer: a few long numbers
  // cost a few comparisons, and many short ones one sort per position.
  std::unordered_map<std::size_t, std::size_t> per_length;
  for (std::size_t id = 0; id < numbers.size(); ++id) ++per_length[numbers[id].number.size()];
  std::unordered_map<std::size_t, std::vector<std::uint32_t>> compared;
  FlatArray<std::uint32_t> keyed;
  for (std::uint32_t id = 0; id < numbers.size(); ++id) {
    const std::size_t length = numbers[id].number.size();
    const std::size_t others = per_length[length] - 1;
    if (others == 0) continue;
    if (others <= length) {
      compared[length].push_back(id);
    } else {
      keyed.push_back(id);
    }
  }
  if (!pauses.Advance(numbers.size())) return false;
  for (const auto& [length, ids] : compared) {
    if (!TestEveryTwo(numbers, ids, IsClassicPair, pauses, pairs)) return false;
  }
  return PairByBlankedPositions(numbers, hash, keyed, pauses, pairs);
}

}  // namespace orbisk
