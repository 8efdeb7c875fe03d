// The single-number scan shared by every category but pairs.
#pragma once

#include <string>

#include "progress_sink.h"
#include "result_writers.h"
#include "run_state.h"

namespace orbisk {

// Applies `test` to the number part of each loaded entry in list order, sorting the entries into
// GoodList and BadList, then sets the status text and writes both result files. False when a Stop
// ended the scan or came while the files were finished (nothing written). Whatever `test` throws
// leaves the scan at that entry.
template <class Test>
bool ScanList(RunState& state, ProgressSink& sink, std::int64_t entries, Test&& test) {
  const std::int64_t interval = 1000 * state.SpeedFactor;
  state.GoodList.StartScan(static_cast<std::size_t>(entries));
  ResultWriters writers(state);
  std::int64_t until_pause = 0;  // entries to the next pause: no division per entry
  for (std::int64_t i = 0; i < entries; ++i) {
    if (!state.Running) return false;
    if (until_pause-- == 0) {
      until_pause = interval - 1;
      sink.SetBarPosition(i);
      sink.SetCounterText(std::to_string(state.FoundCount));
      sink.ProcessMessages();
    }
    if (test(state.List.Number(static_cast<std::size_t>(i)))) {
      state.GoodList.AddEntry(static_cast<std::size_t>(i));
      ++state.FoundCount;
    }
    if (static_cast<std::size_t>(i + 1) % ResultWriters::kPublishStep == 0)
      writers.Publish(static_cast<std::size_t>(i + 1));
  }
  sink.SetStatusText("Найдено " + std::to_string(state.FoundCount) + " номеров");
  return FinishWithPauses(writers, static_cast<std::size_t>(entries), state, sink);
}

}  // namespace orbisk
