// The run's progress on a terminal: status lines, a redrawn bar, rows on standard output.
#include "console_sink.h"

#include <cerrno>
#include <csignal>

#include "console_text.h"

#if defined(_WIN32)
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>  // isatty
#endif

namespace orbisk {
namespace {

volatile std::sig_atomic_t stop_requested = 0;

constexpr auto kRedrawEvery = std::chrono::milliseconds(100);
constexpr int kBarWidth = 30;

}  // namespace

ConsoleSink::ConsoleSink(RunState& state, bool rows)
    : state_(state), rows_(rows), terminal_(isatty(fileno(stderr)) != 0) {
  static char out_buffer[1 << 20];
  std::setvbuf(stdout, out_buffer, _IOFBF, sizeof out_buffer);
}

void ConsoleSink::RequestStop() {
  stop_requested = 1;
}

void ConsoleSink::SetPhaseText(std::string_view text) {
  phase_ = text;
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

void ConsoleSink::SetStatusText(std::string_view text) {
  PrintLine(text);
}

void ConsoleSink::AddResultRow(std::string_view row) {
  if (rows_error_) return;
  errno = 0;
  // The empty row that follows each pair may point at no bytes at all.
  const bool written =
      (row.empty() || std::fwrite(row.data(), 1, row.size(), stdout) == row.size()) &&
      std::fputc('\n', stdout) != EOF;
  if (!written) {
    // Nobody reads the rest: the display ends as a Stop would end it.
    rows_error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
    StopRun(state_);
  }
}

void ConsoleSink::SetControlsEnabled(bool enabled) {
  if (enabled) ClearBar();
}

std::error_code ConsoleSink::FinishRows() {
  if (!rows_) return {};
  errno = 0;
  if ((std::fflush(stdout) != 0 || std::fclose(stdout) != 0) && !rows_error_)
    rows_error_ = std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  return rows_error_;
}

void ConsoleSink::ProcessMessages() {
  if (stop_requested) StopRun(state_);
  if (!terminal_) return;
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
  const int filled = span > 0 ? static_cast<int>((position_ - minimum_) * kBarWidth / span) : 0;
  std::string line = "\r[";
  for (int k = 0; k < kBarWidth; ++k) line += k < filled ? '#' : ' ';
  line += "] " + phase_ + " " + counter_ + "\x1b[K";
  WriteText(stderr, line);
  bar_shown_ = true;
}

void ConsoleSink::ClearBar() {
  if (!bar_shown_) return;
  WriteText(stderr, "\r\x1b[K");
  bar_shown_ = false;
}

}  // namespace orbisk
