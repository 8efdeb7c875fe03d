// good.txt and bad.txt written as the list loads, from the verdicts taken while it loads.
#pragma once

#include <cstddef>

#include "engine/files/result_set.h"
#include "engine/load_verdicts.h"
#include "engine/number_list.h"
#include "engine/run_state.h"

namespace orbisk {

// The result files of a run of one single-number test, written on the loading thread right behind
// the loading, while the bytes just loaded are still in the cache, so that the disk starts on them
// while the rest of the list loads instead of after it. Made before the list loads; the scan that
// follows only reads the verdicts back, and then finishes these files (FinishWithPauses).
class LoadingWriters {
 public:
  // Made in state.ResultDir, for the entries judged into `verdicts`.
  LoadingWriters(const RunState& state, const LoadVerdicts& verdicts);

  // The entries before `whole` are loaded whole (their line and what follows it found) and judged:
  // those not yet written are written, from `stretch`, which holds the entries from `base` (a
  // word's start) on, up to `whole` at least. Called with ascending values, each the start of a
  // word of the bitmap (EntryBitmap::WordStart) but the last.
  void WriteUpTo(const NumberList& stretch, std::size_t base, std::size_t whole);
  ResultSet& Files() { return files_; }

 private:
  const LoadVerdicts& verdicts_;
  ResultSet files_;
  std::size_t written_ = 0;
};

}  // namespace orbisk
