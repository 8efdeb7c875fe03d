// The coarse clock from the system's tick count kept for CLOCK_MONOTONIC_COARSE.
#include <time.h>

#include "window/coarse_clock.h"

namespace orbisk::window {

std::chrono::steady_clock::time_point CoarseNow() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec)));
}

}  // namespace orbisk::window
