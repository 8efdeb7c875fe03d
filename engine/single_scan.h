// The single-number scan shared by every category but pairs.
#pragma once

#include <string>

#include "engine/load_verdicts.h"
#include "engine/loading_writers.h"
#include "engine/progress_sink.h"
#include "engine/result_writers.h"
#include "engine/run_state.h"

namespace orbisk {

// Takes each loaded entry's verdict, verdict(i), in list order, sorting the entries into GoodList
// (started for them), and calls published(n) each time the verdicts of the first n entries (a
// multiple of ResultWriters::kPublishStep) are final. False when a Stop ended the sorting. Whatever
// `verdict` throws leaves the sorting at that entry.
template <class Verdict, class Published>
bool SortEntries(RunState& state, ProgressSink& sink, std::int64_t entries, Verdict&& verdict,
                 Published&& published) {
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
      state.GoodList.AddEntry(static_cast<std::size_t>(i));
      ++state.FoundCount;
    }
    if (static_cast<std::size_t>(i + 1) % ResultWriters::kPublishStep == 0)
      published(static_cast<std::size_t>(i + 1));
  }
  sink.SetStatusText("Найдено " + std::to_string(state.FoundCount) + " номеров");
  return true;
}

// Takes each loaded entry's verdict, verdict(i), in list order, sorting the entries into GoodList
// and BadList, then sets the status text and writes both result files. False when a Stop ended the
// scan or came while the files were finished (nothing written). Whatever `verdict` throws leaves
// the scan at that entry.
template <class Verdict>
bool ScanEntries(RunState& state, ProgressSink& sink, std::int64_t entries, Verdict&& verdict) {
  state.GoodList.StartScan(static_cast<std::size_t>(entries));
  ResultWriters writers(state);
  return SortEntries(state, sink, entries, verdict,
                     [&](std::size_t scanned) { writers.Publish(scanned); }) &&
         FinishWithPauses(writers, static_cast<std::size_t>(entries), state, sink);
}

// The scan of verdicts taken while the list loaded, whose result files `writers` wrote as it
// loaded.
inline bool ScanJudged(RunState& state, ProgressSink& sink, const LoadVerdicts& verdicts,
                       LoadingWriters& writers) {
  state.GoodList.StartScan(static_cast<std::size_t>(state.LoadedCount));
  return SortEntries(state, sink, state.LoadedCount, verdicts, [](std::size_t) {}) &&
         FinishWithPauses(writers.Files(), state.Running, sink,
                          [&] { writers.Files().Complete(); });
}

// The scan of verdicts taken while the list loaded, for a run that writes no result file.
inline bool SortJudged(RunState& state, ProgressSink& sink, const LoadVerdicts& verdicts) {
  state.GoodList.StartScan(static_cast<std::size_t>(state.LoadedCount));
  return SortEntries(state, sink, state.LoadedCount, verdicts, [](std::size_t) {});
}

}  // namespace orbisk
