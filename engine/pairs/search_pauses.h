// The pair search's pauses while it builds its index: pending messages, and the look for a Stop.
#pragma once

#include <cstddef>

#include "progress_sink.h"
#include "run_state.h"

namespace orbisk {

// Before the first pair can be handed out, the whole list is indexed; that stretch has no first
// index to show, so its pauses only let the window process pending messages. They come every
// 100 × SpeedFactor steps of work (a number hashed or keyed, a candidate tested, a pair filed),
// the rhythm of the pauses while pairs are handed out, so a Stop is never far away.
class SearchPauses {
 public:
  SearchPauses(const RunState& state, ProgressSink& sink)
      : state_(state), sink_(sink), interval_(100 * static_cast<std::size_t>(state.SpeedFactor)) {}

  // Counts `steps` more steps of work, pausing once an interval is full; false once Stop was seen.
  bool Advance(std::size_t steps = 1) {
    done_ += steps;
    if (done_ >= interval_) {
      done_ = 0;
      sink_.ProcessMessages();
    }
    return state_.Running;
  }

 private:
  const RunState& state_;
  ProgressSink& sink_;
  const std::size_t interval_;
  std::size_t done_ = 0;
};

}  // namespace orbisk
