// The search stage of a rating: every loaded entry rated, the kept ones sorted best first.
#pragma once

#include <array>
#include <cstdint>

#include "engine/progress_sink.h"
#include "engine/run_state.h"
#include "patterns/rating_table.h"

namespace orbisk {

// Rates each loaded entry and keeps those of class `lowest` or better in GoodList, best first:
// higher score first, of equal scores the shorter number, then list order. Sets the status text
// (the count found and the count of each class) and, with `write_files`, writes good.txt in that
// order and bad.txt with the other entries in list order, and puts both in place together. False
// when a Stop ended it: nothing is put in place then. `kept` gets the count of each class kept, by
// RatingClass. Costs two bytes a loaded entry and four a kept one beside the list.
bool RunRating(RunState& state, ProgressSink& sink, RatingClass lowest, bool write_files,
               std::array<std::int64_t, kRatingClasses>& kept);

}  // namespace orbisk
