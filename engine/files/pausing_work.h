// Work that keeps a run waiting, done while the window still gets its pauses.
#pragma once

#include <chrono>
#include <future>

#include "engine/files/pause_sink.h"
#include "engine/files/thread_or_here.h"

namespace orbisk {

// How long a run may keep the window without a pause, and a Stop without an answer, while it
// waits: for a read (a slow disk, a pipe waiting for its writer) or for the disk to take its
// result files.
inline constexpr auto kPauseStep = std::chrono::milliseconds(20);

// Does `work` on a thread of its own while the sink gets a pause (ProcessMessages) every
// kPauseStep, and returns once the work is done, throwing what it threw. What a pause throws is
// thrown once the work is done, and no pause follows it. Where the system gives no thread, the
// work is done here, without pauses.
template <class Work>
void DoWithPauses(PauseSink& sink, Work&& work) {
  // Without a thread the future is deferred: waiting for it does the work, and no pause comes.
  std::future<void> done = StartOrDoWhenAwaited([&work] { work(); });
  while (done.wait_for(kPauseStep) == std::future_status::timeout) {
    try {
      sink.ProcessMessages();
    } catch (...) {
      done.wait();
      throw;
    }
  }
  done.get();
}

}  // namespace orbisk
