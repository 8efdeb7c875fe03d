// The end at once of a program, asked for from a signal handler, and what holds it back.
#include "engine/files/program_end.h"

#include <atomic>

#include "engine/files/temporary_names.h"

#if defined(_WIN32)
#include <cstdlib>  // _exit
#else
#include <unistd.h>  // _exit
#endif

namespace orbisk {
namespace {

// kFree, kHeld while a ProgramEndHeld lives, or the status asked for meanwhile. Lock-free, so a
// handler may change it; one compare-exchange decides whether the handler or the holder ends.
constexpr int kFree = 0;
constexpr int kHeld = -1;
std::atomic<int> end_state{kFree};
static_assert(std::atomic<int>::is_always_lock_free);

[[noreturn]] void EndNow(int status) noexcept {
  RemoveTemporaryFilesNow();
  _exit(status);
}

}  // namespace

void EndProgramAtOnce(int status) noexcept {
  int state = kHeld;
  if (end_state.compare_exchange_strong(state, status)) return;
  // A third signal while held changes nothing: the end is asked for already.
  if (state != kFree) return;
  EndNow(status);
}

ProgramEndHeld::ProgramEndHeld() noexcept {
  end_state.store(kHeld);
}

ProgramEndHeld::~ProgramEndHeld() {
  const int asked = end_state.exchange(kFree);
  if (asked > 0) EndNow(completed_ ? 0 : asked);
}

}  // namespace orbisk
