// Pairs of distinct numbers that a pair rule joins, as the per-rule indexes find them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/pairs/distinct_numbers.h"
#include "engine/pairs/number_hash.h"
#include "engine/pairs/search_pauses.h"
#include "patterns/pair_rules.h"

namespace orbisk {

// Two ids of DistinctNumbers, in either order.
struct DistinctPair {
  std::uint32_t first;
  std::uint32_t second;
};
using DistinctPairs = std::vector<DistinctPair>;

// Finds the pairs of distinct numbers that one rule joins, each verified with the rule itself so
// that keys sharing a hash by chance add nothing; a pair may come more than once. False on Stop.
using DistinctPairFinder = bool (*)(const DistinctNumbers& numbers, const NumberHash& hash,
                                    SearchPauses& pauses, DistinctPairs& pairs);

// Tests every two of the numbers `ids` with `rule`, adding those it joins. False on Stop.
bool TestEveryTwo(const DistinctNumbers& numbers, std::span<const std::uint32_t> ids, PairRule rule,
                  SearchPauses& pauses, DistinctPairs& pairs);

}  // namespace orbisk
