// The run's progress shown in the main window: labels, bar, status bar panel and result rows.
#include "window_sink.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "main_window.h"
#include "result_model.h"

namespace orbisk::ui {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

int BarStep(std::int64_t minimum, std::int64_t maximum, std::int64_t position) {
  if (maximum <= minimum) return 0;
  position = std::clamp(position, minimum, maximum);
  // Long double keeps the product exact enough for any pair of 64-bit counts.
  const long double share =
      static_cast<long double>(position - minimum) / static_cast<long double>(maximum - minimum);
  return static_cast<int>(share * kBarSteps);
}

void WindowSink::SetPhaseText(std::string_view text) {
  form_.Label1->setText(FromUtf8(text));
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
  form_.StatusPanel1->setText(FromUtf8(text));
  prompt_ = true;
}

void WindowSink::ClearResultRows() {
  form_.ResultRows()->Clear();
  prompt_ = true;
}

void WindowSink::AddResultRow(std::string_view row) {
  form_.ResultRows()->AppendRow(row);
}

void WindowSink::SetControlsEnabled(bool enabled) {
  // Freeing is the run's last call: what was kept must show before the window is idle again.
  if (enabled) ShowKept();
  form_.SetControlsEnabled(enabled);
  prompt_ = true;
}

void WindowSink::ProcessMessages() {
  const auto now = std::chrono::steady_clock::now();
  if (!prompt_ && now - last_refresh_ < kRefreshInterval) return;
  ShowKept();
  QCoreApplication::processEvents();
  prompt_ = false;
  last_refresh_ = std::chrono::steady_clock::now();
}

bool WindowSink::ShowResults() {
  return form_.CheckBox1->isChecked();
}

void WindowSink::ShowKept() {
  if (counter_changed_) {
    form_.Label2->setText(FromUtf8(counter_));
    counter_changed_ = false;
  }
  if (bar_changed_) {
    form_.ProgressBar1->setValue(BarStep(minimum_, maximum_, position_));
    bar_changed_ = false;
  }
  form_.ResultRows()->PublishRows();
}

}  // namespace orbisk::ui
