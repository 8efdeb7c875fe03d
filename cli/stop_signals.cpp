// Stop signals: the first asks the run to stop, a second ends the program where it stands.
#include "cli/stop_signals.h"

#include <atomic>
#include <csignal>

#include "cli/console_sink.h"
#include "engine/files/program_end.h"

namespace orbisk {
namespace {

#if defined(_WIN32)
constexpr int kStopSignals[] = {SIGINT, SIGBREAK};
#else
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};
#endif

// Lock-free, so a handler may change it; two signals on two threads at once agree on the first.
std::atomic<int> first_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnStopSignal(int signal) {
#if defined(_WIN32)
  // The C runtime puts the default back before it calls a handler.
  std::signal(signal, OnStopSignal);
#endif
  int none = 0;
  if (!first_signal.compare_exchange_strong(none, signal)) {
    EndProgramAtOnce(128 + signal);
    return;
  }
  ConsoleSink::RequestStop();
}

}  // namespace

void StopOnSignals() {
#if defined(_WIN32)
  for (const int signal : kStopSignals) std::signal(signal, OnStopSignal);
#else
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  // One handler at a time on a thread: of two signals pending together, the second runs after.
  sigemptyset(&action.sa_mask);
  for (const int signal : kStopSignals) sigaddset(&action.sa_mask, signal);
  action.sa_flags = SA_RESTART;
  for (const int signal : kStopSignals) {
    struct sigaction previous {};
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
#endif
}

int StopSignal() {
  return first_signal.load();
}

}  // namespace orbisk
