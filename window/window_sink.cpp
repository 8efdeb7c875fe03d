// The run's progress shown in the main window: labels, bar, status bar panel and result rows.
#include "window/window_sink.h"

#include <algorithm>

#include "window/main_form.h"

namespace orbisk::window {

int BarStep(std::int64_t minimum, std::int64_t maximum, std::int64_t position) {
  if (maximum <= minimum) return 0;
  position = std::clamp(position, minimum, maximum);
  // Long double keeps the quotient exact enough for any pair of 64-bit counts.
  const long double share =
      static_cast<long double>(position - minimum) / static_cast<long double>(maximum - minimum);
  return static_cast<int>(share * kBarSteps);
}

void WindowSink::SetPhaseText(std::string_view text) {
  form_.SetText(Control::Label1, text);
  prompt_ = true;
}

void WindowSink::SetCounterText(std::string_view text) {
  counter_.assign(text);
  counter_changed_ = true;
}

void WindowSink::SetBarRange(std::int64_t minimum, std::int64_t maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
  bar_changed_ = true;
  prompt_ = true;
}

void WindowSink::SetBarPosition(std::int64_t position) {
  position_ = position;
  bar_changed_ = true;
}

void WindowSink::SetStatusText(std::string_view text) {
  form_.SetText(Control::StatusBar1, text);
  prompt_ = true;
}

void WindowSink::ClearResultRows() {
  form_.ClearRows();
  prompt_ = true;
}

void WindowSink::AddResultRow(std::string_view row) {
  form_.AppendRow(row);
}

void WindowSink::AddPairRows(const std::shared_ptr<const PairRows>& rows, std::size_t,
                             std::size_t to) {
  form_.AppendPairRows(rows, to);
}

void WindowSink::AddFoundRows(const std::shared_ptr<const FoundRows>& rows, std::size_t,
                              std::size_t to) {
  form_.AppendFoundRows(rows, to);
}

void WindowSink::AddRatedRows(const std::shared_ptr<const RatedRows>& rows, std::size_t,
                              std::size_t to) {
  form_.AppendRatedRows(rows, to);
}

void WindowSink::SetControlsEnabled(bool enabled) {
  // Freeing is the run's last call: what was kept must show before the window is idle again.
  if (enabled) ShowKept();
  form_.SetControlsEnabled(enabled);
  prompt_ = true;
}

void WindowSink::ProcessMessages() {
  if (!prompt_ && form_.Now() - last_refresh_ < kRefreshInterval) return;
  ShowKept();
  form_.ProcessMessages();
  prompt_ = false;
  last_refresh_ = form_.Now();
}

bool WindowSink::ShowResults() {
  return form_.StateOf(Control::CheckBox1).checked;
}

void WindowSink::ShowKept() {
  if (counter_changed_) {
    form_.SetText(Control::Label2, counter_);
    counter_changed_ = false;
  }
  if (bar_changed_) {
    form_.SetBarStep(BarStep(minimum_, maximum_, position_));
    bar_changed_ = false;
  }
  form_.PublishRows();
}

}  // namespace orbisk::window
