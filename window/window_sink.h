// The main window as the run's progress sink, and the pauses where the user's input gets in.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/progress_sink.h"

namespace orbisk::window {

class MainForm;

// Bar step for `position` in [minimum, maximum], clamped into the range; an empty range shows 0.
int BarStep(std::int64_t minimum, std::int64_t maximum, std::int64_t position);

// Rare calls (phase and status texts, bar range, clearing, locking) reach the window at once and
// let the next ProcessMessages run the event loop. The frequent ones (counter text, bar position,
// rows) are kept and shown, with the event loop run, only when kRefreshInterval has passed since
// the last time: painting happens only there anyway, and a ten-million-line load calls them a
// million times.
class WindowSink : public ProgressSink {
 public:
  static constexpr std::chrono::milliseconds kRefreshInterval{20};

  explicit WindowSink(MainForm& form) : form_(form) {}

  void SetPhaseText(std::string_view text) override;
  void SetCounterText(std::string_view text) override;
  void SetBarRange(std::int64_t minimum, std::int64_t maximum) override;
  void SetBarPosition(std::int64_t position) override;
  void SetStatusText(std::string_view text) override;
  void ClearResultRows() override;
  void AddResultRow(std::string_view row) override;
  // Keeps `rows` rather than copying them: the hand-over of any number of rows costs the same.
  void AddPairRows(const std::shared_ptr<const PairRows>& rows, std::size_t from,
                   std::size_t to) override;
  // The same for a rating's rows.
  void AddFoundRows(const std::shared_ptr<const FoundRows>& rows, std::size_t from,
                    std::size_t to) override;
  void AddRatedRows(const std::shared_ptr<const RatedRows>& rows, std::size_t from,
                    std::size_t to) override;
  void SetControlsEnabled(bool enabled) override;
  void ProcessMessages() override;
  bool ShowResults() override;

 private:
  // Puts the kept counter text, bar position and rows into the window.
  void ShowKept();

  MainForm& form_;
  std::string counter_;
  bool counter_changed_ = false;
  std::int64_t minimum_ = 0;
  std::int64_t maximum_ = 0;
  std::int64_t position_ = 0;
  bool bar_changed_ = false;
  bool prompt_ = true;
  std::chrono::steady_clock::time_point last_refresh_{};
};

}  // namespace orbisk::window
