// The index of the "Expert" rule: numbers one swap of two characters apart.
#pragma once

#include "engine/pairs/distinct_pairs.h"

namespace orbisk {

// Finds the distinct numbers that are one swap apart. False on Stop.
bool FindExpertPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                     DistinctPairs& pairs);

}  // namespace orbisk
