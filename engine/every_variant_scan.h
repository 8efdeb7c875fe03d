// The scan of a run of every variant: each loaded number judged by every single-number variant.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/progress_sink.h"
#include "engine/run_settings.h"
#include "engine/run_state.h"
#include "engine/variant_tally.h"

namespace orbisk {

// The result file of one variant in a run of every variant (VariantFileName), by the short names of
// the category table; `variant` is not read for the mask and the combination.
std::string EveryVariantFileName(Category category, int variant);

// Judges the number part of each loaded entry, in list order, by every single-number item of the
// category table, and by the mask and the combination when they are not empty, and writes each
// one's matching entries to its file in state.ResultDir, as a run of that variant alone writes
// good.txt; all the files are put in place together. A variant whose test raises ConversionError
// has its file left unwritten: its tally holds the message a run of that variant alone fails with.
// `tallies` gets one row per variant in table order, the mask and the combination last. A second
// thread judges blocks of the list beside the run's own where the system gives one; the counter
// and the files follow the blocks done in list order. False when a Stop ended the scan or came
// while the files were finished (nothing written). Processes messages every 1000 × SpeedFactor
// entries of the blocks the run's own thread judges, and while the files are finished.
bool ScanEveryVariant(RunState& state, const RunSettings& settings, ProgressSink& sink,
                      std::vector<VariantTally>& tallies);

}  // namespace orbisk
