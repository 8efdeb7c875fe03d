// The single-number scan: each loaded entry's verdict taken into the run's matches, in list order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/counter_text.h"
#include "engine/entry_bitmap.h"
#include "engine/load_verdicts.h"
#include "engine/loading_writers.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// Takes the verdicts of the first `entries` loaded entries in list order, with the progress and
// Stop of a scan that looks at Running before each entry and pauses before every 1000 ×
// SpeedFactor-th, and counts those it selects in FoundCount as they come; then sets the status
// text. The entries between two pauses are counted a word of verdicts at a time. The loading kept
// a copy of each entry it selects in state.List, the k-th one as entry k, and GoodList gets them
// all once all are taken. False when a Stop ended it. What the test threw at an entry is thrown
// when the scan reaches it.
inline bool CollectMatches(RunState& state, ProgressSink& sink, std::int64_t entries,
                           const LoadVerdicts& verdicts) {
  const std::int64_t interval = 1000 * state.SpeedFactor;
  CounterText counter;
  const auto take = [&](std::int64_t from, std::int64_t to) {
    const auto first = static_cast<std::size_t>(from);
    const auto end = static_cast<std::size_t>(to);
    const std::size_t failed = verdicts.FailedAt();
    state.FoundCount +=
        static_cast<std::int64_t>(verdicts.Bits().CountSet(first, std::min(end, failed)));
    if (failed >= first && failed < end) verdicts(failed);
  };
  for (std::int64_t i = 0; i < entries; i += interval) {
    if (!state.Running) return false;
    sink.SetBarPosition(i);
    sink.SetCounterText(counter.Of(state.FoundCount));
    sink.ProcessMessages();
    const std::int64_t end = std::min(entries, i + interval);
    take(i, i + 1);
    if (i + 1 < end && !state.Running) return false;
    take(i + 1, end);
  }
  const auto found = static_cast<std::size_t>(state.FoundCount);
  EntryBitmap good(state.List.Count());
  good.SetFirst(found);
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
