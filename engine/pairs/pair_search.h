// The pair search: every pair of loaded numbers that the chosen rule joins.
#pragma once

#include <cstdint>

#include "engine/progress_sink.h"
#include "engine/run_state.h"

// The one face of engine/pairs/: the rest of the engine includes no other header of this folder.

namespace orbisk {

// Records each pair (i, j), i < j, that the rule of drop-down item `variant` holds for, ordered by
// i and then j, as three GoodList entries; counts pairs in FoundCount and sets the status text.
// Writes no result file. The list is indexed first, the bar (range 0 to 3000) moving through its
// three stages, with pending messages processed every 100 × SpeedFactor steps of work; then the
// bar's range is the list again, and before each first index i Running is looked at and every
// 100 × SpeedFactor first indexes the bar shows i and the counter FoundCount. False when a Stop
// ended the search. The index hashes numbers with a base drawn from the system's random source
// for each search, so that no list can be built in advance to make its numbers collide.
bool RunPairSearch(RunState& state, ProgressSink& sink, int variant);

// The same with the given hash base: the pairs are the same for every base, only the time differs.
// For benchmarks and tests.
bool RunPairSearch(RunState& state, ProgressSink& sink, int variant, std::uint64_t hash_base);

}  // namespace orbisk
