// The index of the "Pro" rule: a shared beginning, then two runs of different repeated characters.
#pragma once

#include "engine/pairs/distinct_pairs.h"

namespace orbisk {

// Finds the distinct numbers that the Pro rule joins. False on Stop.
bool FindProPairs(const DistinctNumbers& numbers, const NumberHash& hash, SearchPauses& pauses,
                  DistinctPairs& pairs);

}  // namespace orbisk
