// The run's progress on a terminal: status lines, a redrawn bar, rows on standard output.
#include "cli/console_sink.h"

#include <csignal>

#include "cli/console_text.h"

namespace orbisk {
namespace {

// A signal handler may write only an object of this kind, so RequestStop leaves the flag here and
// ProcessMessages acts on it. Nothing in this file sets it back to 0.
volatile std::sig_atomic_t stop_requested = 0;

constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

}  // namespace

// Whether a bar is possible is settled once. With quiet set, `&&` skips TakesEscapeCodes, which on
// Windows may also switch the console's mode.
ConsoleSink::ConsoleSink(RunState& state, StandardOutput& out, ConsoleSinkOptions options)
    : state_(state),
      out_(out),
      options_(options),
      bar_(!options.quiet && TakesEscapeCodes(stderr)) {}

void ConsoleSink::RequestStop() {
  stop_requested = 1;
}

void ConsoleSink::SetPhaseText(std::string_view text) {
  phase_ = text;
  status_ends_phase_ = false;
}
void ConsoleSink::SetCounterText(std::string_view text) {
  counter_ = text;
}
void ConsoleSink::SetBarRange(std::int64_t minimum, std::int64_t maximum) {
  minimum_ = minimum;
  maximum_ = maximum;
}
void ConsoleSink::SetBarPosition(std::int64_t position) {
  position_ = position;
}

// The phase is marked as ended even when quiet keeps the text unprinted; SetPhaseText lifts the
// mark.
void ConsoleSink::SetStatusText(std::string_view text) {
  status_ = text;
  status_ends_phase_ = true;
  if (!options_.quiet) PrintLine(text);
}

// Only rows that share the terminal end the bar: with standard output sent to a file, it goes on
// being drawn on standard error.
void ConsoleSink::AddResultRow(std::string_view row) {
  if (!rows_begun_) {
    rows_begun_ = true;
    if (out_.IsTerminal()) ClearBar();
  }
  if (!out_.Write(row) || !out_.Write("\n")) {
    // Nobody reads the rest: the display ends as a Stop would end it.
    StopRun(state_);
  }
}

void ConsoleSink::SetControlsEnabled(bool enabled) {
  if (enabled) ClearBar();
}

// The stop check comes ahead of the early returns, so a requested stop also works when no bar is
// drawn.
void ConsoleSink::ProcessMessages() {
  if (stop_requested) StopRun(state_);
  if (!bar_ || status_ends_phase_ || (rows_begun_ && out_.IsTerminal())) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_draw_ < kRedrawEvery) return;
  last_draw_ = now;
  DrawBar();
}

void ConsoleSink::PrintLine(std::string_view text) {
  ClearBar();
  WriteText(stderr, std::string(text) + "\n");
}

void ConsoleSink::DrawBar() {
  const std::int64_t span = maximum_ - minimum_;
  // Multiplying before dividing keeps the fraction: position 50 in a range of 0 to 200 gives 50 *
  // 30 / 200 = 7 cells. An empty or reversed range gives 0.
  const int filled = span > 0 ? static_cast<int>((position_ - minimum_) * kBarWidth / span) : 0;
  std::string line = "\r[";
  for (int k = 0; k < kBarWidth; ++k) line += k < filled ? '#' : ' ';
  line += "] " + phase_ + " " + counter_ + "\x1b[K";
  WriteText(stderr, line);
  bar_shown_ = true;
}

void ConsoleSink::ClearBar() {
  // Without a bar on screen nothing is written, which keeps the escape codes out of redirected
  // output.
  if (!bar_shown_) return;
  WriteText(stderr, "\r\x1b[K");
  bar_shown_ = false;
}

}  // namespace orbisk
