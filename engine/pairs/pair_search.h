// The pair search: every pair of loaded numbers that the chosen rule joins.
#pragma once

#include "progress_sink.h"
#include "run_state.h"

// The one face of engine/pairs/: the rest of the engine includes no other header of this folder.

namespace orbisk {

// Records each pair (i, j), i < j, that the rule of drop-down item `variant` holds for, ordered by
// i and then j, as three GoodList entries; counts pairs in FoundCount and sets the status text.
// Writes no result file. The list is indexed first, with pending messages processed every
// 100 × SpeedFactor steps of work; then, before each first index i, Running is looked at and every
// 100 × SpeedFactor first indexes the bar shows i and the counter FoundCount. False when a Stop
// ended the search.
bool RunPairSearch(RunState& state, ProgressSink& sink, int variant);

}  // namespace orbisk
