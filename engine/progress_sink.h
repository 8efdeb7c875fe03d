// The run's view of the window: what a front end implements to show a run and to stop it.
#pragma once

#include <cstdint>
#include <string_view>

namespace orbisk {

// Texts (phase, counter, status) are UTF-8; result rows are raw list bytes (Windows-1251).
//
// Contract:
// - A run calls these only from the thread that called RunSearch, in the order the run's stages
//   give; nothing is called after RunSearch returns.
// - SetControlsEnabled(false) comes once, before the run reads the list; SetControlsEnabled(true)
//   comes once as the run's last call, after a normal end, a Stop, a missing file and an error
//   alike. An error is never passed to the sink: RunSearch returns it after freeing the options.
// - ProcessMessages is the only point where the front end may change the run: a Stop clears
//   RunState::Running there, and the run sees it at its next look at the flag. Rows added since
//   the previous call may be buffered and shown there.
// - ShowResults is read once, when the display stage begins.
class ProgressSink {
 public:
  virtual ~ProgressSink() = default;

  virtual void SetPhaseText(std::string_view text) = 0;
  virtual void SetCounterText(std::string_view text) = 0;
  virtual void SetBarRange(std::int64_t minimum, std::int64_t maximum) = 0;
  virtual void SetBarPosition(std::int64_t position) = 0;
  virtual void SetStatusText(std::string_view text) = 0;
  virtual void ClearResultRows() = 0;
  virtual void AddResultRow(std::string_view row) = 0;
  virtual void SetControlsEnabled(bool enabled) = 0;
  virtual void ProcessMessages() = 0;
  virtual bool ShowResults() = 0;
};

}  // namespace orbisk
