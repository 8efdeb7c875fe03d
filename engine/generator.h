// Generator mode: every number of a range that the chosen category selects.
#pragma once

#include <optional>
#include <string>

#include "engine/decimal_counter.h"
#include "engine/files/pausing_work.h"
#include "engine/files/result_file.h"
#include "engine/files/result_names.h"
#include "engine/number_range.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// Applies `test` to every whole number of the range in ascending order, written in decimal
// without leading zeros. Matches are counted in FoundCount, written to generated.txt as they are
// found (the file replaces the previous one only once the range is done) and kept in GoodList up
// to Matches::kMaxGeneratedRows for the display stage. Messages are processed and Running is
// checked every 1000 × SpeedFactor numbers, and while the file is finished (DoWithPauses); false
// when a Stop ended the walk or came before the file was put in place (nothing written). Without
// `write_file` no file is made and the walk is the same.
template <class Test>
bool GenerateNumbers(RunState& state, ProgressSink& sink, NumberRange range, Test&& test,
                     bool write_file = true) {
  sink.SetPhaseText("Генерация");
  sink.SetBarRange(static_cast<std::int64_t>(range.start), static_cast<std::int64_t>(range.end));
  std::optional<ResultFile> generated;
  if (write_file) generated.emplace(state.ResultDir / kGeneratedFileName);
  state.GoodList.StartGenerated();
  const std::uint64_t interval = 1000 * static_cast<std::uint64_t>(state.SpeedFactor);
  DecimalCounter number(range.start);
  std::uint64_t value = range.start;
  std::uint64_t until_pause = 0;
  while (true) {
    if (until_pause-- == 0) {
      sink.SetBarPosition(static_cast<std::int64_t>(value));
      sink.SetCounterText(std::to_string(state.FoundCount));
      sink.ProcessMessages();
      if (!state.Running) return false;
      until_pause = interval - 1;
    }
    if (test(number.Text())) {
      ++state.FoundCount;
      if (generated) generated->Append(number.Text());
      state.GoodList.AddGenerated(value);
    }
    if (value == range.end) break;
    ++value;
    number.Increment();
  }
  std::string status = "Найдено " + std::to_string(state.FoundCount) + " номеров";
  if (static_cast<std::size_t>(state.FoundCount) > state.GoodList.Size()) {
    status += ", показаны первые " + std::to_string(state.GoodList.Size());
  }
  sink.SetStatusText(status);
  if (!generated) return true;
  DoWithPauses(sink, [&] { generated->Complete(); });
  if (!state.Running) return false;
  ReplacedFiles replaced = PutInPlace({&*generated});
  if (!replaced.empty()) DoWithPauses(sink, [&] { replaced.Remove(); });
  return true;
}

}  // namespace orbisk
