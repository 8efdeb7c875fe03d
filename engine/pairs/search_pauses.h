// The pair search's pauses while it builds its index: the bar's progress through the index,
// pending messages, and the look for a Stop.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// Before the first pair can be handed out, the whole list is indexed in three stages: its numbers
// collected, the pairs among them found, the pairs filed by entry. The bar runs through them once,
// a third each (its range is 0 to 3 × kStageSteps), and then through the list again as the pairs
// are handed out. Pauses come every 100 × SpeedFactor steps of work (a number hashed or keyed, a
// candidate tested, a pair filed), the rhythm of the pauses while pairs are handed out, so a Stop
// is never far away.
class SearchPauses {
 public:
  static constexpr std::int64_t kStageSteps = 1000;

  SearchPauses(const RunState& state, ProgressSink& sink)
      : state_(state), sink_(sink), interval_(100 * static_cast<std::size_t>(state.SpeedFactor)) {
    sink_.SetBarRange(0, 3 * kStageSteps);
  }

  // Stage `stage` (0, 1 or 2) begins, of about `steps` steps of work: the bar moves through its
  // third as they are done, and stands at its end should the stage take more.
  void BeginStage(int stage, std::uint64_t steps) {
    stage_ = stage;
    stage_steps_ = std::max<std::uint64_t>(steps, 1);
    stage_done_ = 0;
    sink_.SetBarPosition(stage_ * kStageSteps);
  }

  // Counts `steps` more steps of work, pausing once an interval is full; false once Stop was seen.
  bool Advance(std::size_t steps = 1) {
    done_ += steps;
    stage_done_ += steps;
    if (done_ >= interval_) {
      done_ = 0;
      const auto share =
          static_cast<std::int64_t>(std::min(stage_done_, stage_steps_) *
                                    static_cast<std::uint64_t>(kStageSteps) / stage_steps_);
      sink_.SetBarPosition(stage_ * kStageSteps + share);
      sink_.ProcessMessages();
    }
    return state_.Running;
  }

 private:
  const RunState& state_;
  ProgressSink& sink_;
  const std::size_t interval_;
  std::size_t done_ = 0;
  int stage_ = 0;
  std::uint64_t stage_steps_ = 1;
  std::uint64_t stage_done_ = 0;
};

}  // namespace orbisk
