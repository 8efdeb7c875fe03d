// The run's progress on a terminal: status lines and a bar on standard error, rows on standard out.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <system_error>

#include "progress_sink.h"
#include "run_state.h"

namespace orbisk {

class ConsoleSink : public ProgressSink {
 public:
  // `rows`: the display stage prints each row and LF on standard output.
  ConsoleSink(RunState& state, bool rows);

  // Asks the run to stop at its next progress point, as the Stop button does; safe from a signal.
  static void RequestStop();

  void SetPhaseText(std::string_view text) override;
  void SetCounterText(std::string_view text) override;
  void SetBarRange(std::int64_t minimum, std::int64_t maximum) override;
  void SetBarPosition(std::int64_t position) override;
  void SetStatusText(std::string_view text) override;
  void ClearResultRows() override {}
  void AddResultRow(std::string_view row) override;
  void SetControlsEnabled(bool enabled) override;
  void ProcessMessages() override;
  bool ShowResults() override { return rows_; }

  // Prints a line of its own on standard error, clear of the progress bar.
  void PrintLine(std::string_view text);

  // With rows, writes out those still buffered and closes standard output. Gives the first failure
  // to write a row (a full device, a closed pipe), which also stopped the display of rows, or none.
  std::error_code FinishRows();

 private:
  void DrawBar();
  void ClearBar();

  RunState& state_;
  const bool rows_;
  const bool terminal_;
  std::string phase_;
  std::string counter_;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 0;
  std::int64_t position_ = 0;
  bool bar_shown_ = false;
  std::error_code rows_error_;
  std::chrono::steady_clock::time_point last_draw_{};
};

}  // namespace orbisk
