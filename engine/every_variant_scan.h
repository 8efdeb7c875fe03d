// The scan of a run of every variant: the verdicts taken while the list streamed, read back.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/every_variant_load.h"
#include "engine/progress_sink.h"
#include "engine/run_settings.h"
#include "engine/run_state.h"
#include "engine/variant_tally.h"

namespace orbisk {

// The result file of one variant in a run of every variant (VariantFileName), by the short names of
// the category table; `variant` is not read for the mask and the combination.
std::string EveryVariantFileName(Category category, int variant);

// One row per variant of a run of every variant, with its file in `folder`: every single-number
// item of the category table in table order, then the mask and the combination when they are not
// empty.
std::vector<VariantTally> EveryVariantTallies(const RunSettings& settings,
                                              const std::filesystem::path& folder);

// The search stage of a run of every variant, whose list `every` judged and wrote as it loaded:
// processes messages every 1000 × SpeedFactor entries with the count found before each, counts
// each variant's matches into `tallies` and FoundCount, and puts the files in place together. A
// variant whose test raised ConversionError has its file left unwritten: its tally holds the
// message a run of that variant alone fails with. False when a Stop ended the scan or came while
// the files were finished (nothing written).
bool ScanEveryVariant(RunState& state, ProgressSink& sink, EveryVariantLoad& every,
                      std::vector<VariantTally>& tallies);

}  // namespace orbisk
