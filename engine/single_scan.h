// The single-number scan: each loaded entry's verdict taken into the run's matches, in list order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/entry_bitmap.h"
#include "engine/load_verdicts.h"
#include "engine/loading_writers.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// Takes the verdict of each of the first `entries` loaded entries, verdict(i), in list order, with
// the progress and Stop of a scan, and counts those it selects in FoundCount as they come; then
// sets the status text. The loading kept a copy of each entry it selects in state.List, the k-th
// one as entry k, and GoodList gets them all once all are taken. False when a Stop ended it.
// Whatever `verdict` throws leaves it at that entry.
template <class Verdict>
bool CollectMatches(RunState& state, ProgressSink& sink, std::int64_t entries, Verdict&& verdict) {
  EntryBitmap good(state.List.Count());
  std::size_t found = 0;
  const std::int64_t interval = 1000 * state.SpeedFactor;
  std::int64_t until_pause = 0;  // entries to the next pause: no division per entry
  for (std::int64_t i = 0; i < entries; ++i) {
    if (!state.Running) return false;
    if (until_pause-- == 0) {
      until_pause = interval - 1;
      sink.SetBarPosition(i);
      sink.SetCounterText(std::to_string(state.FoundCount));
      sink.ProcessMessages();
    }
    if (verdict(static_cast<std::size_t>(i))) {
      good.Set(found++);
      ++state.FoundCount;
    }
  }
  state.GoodList.SetScanned(std::move(good), found);
  sink.SetStatusText("Найдено " + std::to_string(state.FoundCount) + " номеров");
  return true;
}

// The matches of the verdicts taken while the list loaded, then the result files `writers` wrote
// as it loaded, finished. False when a Stop ended the scan or came while the files were finished
// (nothing written).
inline bool ScanJudged(RunState& state, ProgressSink& sink, const LoadVerdicts& verdicts,
                       LoadingWriters& writers) {
  return CollectMatches(state, sink, state.LoadedCount, verdicts) &&
         FinishWithPauses(writers.Files(), state.Running, sink,
                          [&] { writers.Files().Complete(); });
}

}  // namespace orbisk
