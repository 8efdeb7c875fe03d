// Pairs among many numbers of one length that agree up to where they first differ: a walk of
// the numbers' sorted order.
#pragma once

#include <cstdint>
#include <span>

#include "engine/pairs/distinct_pairs.h"
#include "engine/pairs/number_hash.h"

namespace orbisk {

// How two numbers of a pair differ from the first position where they do.
enum class Difference {
  kThere,        // only there: the "Classic" rule
  kThereAndSwap  // there and at one later position, each holding the other's byte: "Expert"
};

// Finds the numbers of `ids`, distinct and all of `length` bytes, that pair by `difference`;
// `ids` is left sorted by the numbers' bytes. Each number looks for partners at most once per
// halving of the group, with at most one look-up per later position (per byte value for kThere),
// so a group costs about n · log2(n) · length steps however alike its numbers are. False on Stop.
bool FindPairsBySortedWalk(const DistinctNumbers& numbers, const NumberHash& hash,
                           std::span<std::uint32_t> ids, std::size_t length, Difference difference,
                           SearchPauses& pauses, DistinctPairs& pairs);

}  // namespace orbisk
