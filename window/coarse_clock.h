// The time as the refresh throttle reads it: a clock of a few milliseconds' grain, cheap to read.
#pragma once

#include <chrono>

namespace orbisk::window {

// A monotonic time to a few milliseconds (the system's tick), read in a few nanoseconds: the run
// asks whether to refresh the window at every progress point, a million times in a run of ten
// million lines at "Normal", where the precise clock cost 20 ns a time. Its values are only to be
// compared with each other.
std::chrono::steady_clock::time_point CoarseNow();

}  // namespace orbisk::window
