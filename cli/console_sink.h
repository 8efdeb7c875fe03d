// The run's progress on a terminal: status lines and a bar on standard error, rows on standard out.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

#include "cli/standard_output.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

struct ConsoleSinkOptions {
  bool rows = false;   // the display stage prints each row and LF on standard output
  bool quiet = false;  // no status lines and no bar; the front end still prints errors
};

class ConsoleSink : public ProgressSink {
 public:
  ConsoleSink(RunState& state, StandardOutput& out, ConsoleSinkOptions options);

  // Asks the run to stop at its next progress point, as the Stop button does; safe from a signal.
  static void RequestStop();

  void SetPhaseText(std::string_view text) override;
  void SetCounterText(std::string_view text) override;
  void SetBarRange(std::int64_t minimum, std::int64_t maximum) override;
  void SetBarPosition(std::int64_t position) override;
  void SetStatusText(std::string_view text) override;
  // Printed quiet or not, as errors are.
  void ShowNotice(std::string_view text) override { PrintLine(text); }
  void ClearResultRows() override {}
  void AddResultRow(std::string_view row) override;
  void SetControlsEnabled(bool enabled) override;
  void ProcessMessages() override;
  bool ShowResults() override { return options_.rows; }

  // Prints a line of its own on standard error, clear of the progress bar, quiet or not.
  void PrintLine(std::string_view text);
  // The last status text the run set, printed or not.
  const std::string& LastStatus() const { return status_; }

 private:
  void DrawBar();
  void ClearBar();

  RunState& state_;
  StandardOutput& out_;
  const ConsoleSinkOptions options_;
  // A bar is drawn on a terminal that takes escape codes only (TakesEscapeCodes), and never once
  // rows go to that terminal as well: a line redrawn in place would land among them.
  const bool bar_;
  bool rows_begun_ = false;
  // A status text ends its phase: no bar is drawn under it until the next phase begins, so the
  // last status line is the last thing the run leaves on the terminal.
  bool status_ends_phase_ = false;
  std::string phase_;
  std::string counter_;
  std::string status_;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 0;
  std::int64_t position_ = 0;
  bool bar_shown_ = false;
  std::chrono::steady_clock::time_point last_draw_{};
};

}  // namespace orbisk
