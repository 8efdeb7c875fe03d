// The index of the "Classic" rule: numbers of one length that differ in at most one position.
#pragma once

#include "engine/pairs/distinct_pairs.h"

namespace orbisk {

// Finds the distinct numbers that differ in exactly one position (identical entries are paired
// by the caller). False on Stop.
bool FindClassicPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                      DistinctPairs& pairs);

}  // namespace orbisk
