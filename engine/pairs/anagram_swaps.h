// Pairs one swap apart within a large group of anagrams: a walk of the group's sorted order.
#pragma once

#include <cstdint>
#include <span>

#include "distinct_pairs.h"
#include "number_hash.h"

namespace orbisk {

// Finds the numbers of `ids`, distinct anagrams of one another of `length` bytes, that are one swap
// apart; `ids` is left sorted by the numbers' bytes. Each number looks for partners at most once
// per halving of the group, with at most `length` look-ups, so a group costs about
// n · log2(n) · length steps however alike its numbers are. False on Stop.
bool FindSwapsWithinAnagrams(const DistinctNumbers& numbers, const NumberHash& hash,
                             std::span<std::uint32_t> ids, std::size_t length, SearchPauses& pauses,
                             DistinctPairs& pairs);

}  // namespace orbisk
