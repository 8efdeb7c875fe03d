// The coarse clock from the system's tick count.
#include <windows.h>

#include "window/coarse_clock.h"

namespace orbisk::window {

std::chrono::steady_clock::time_point CoarseNow() {
  return std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::milliseconds(GetTickCount64())));
}

}  // namespace orbisk::window
