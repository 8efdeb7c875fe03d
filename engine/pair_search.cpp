/*
 * Tests each loaded entry against every later one with the chosen rule, collecting matches in
 * GoodList and FoundCount while the sink shows progress.
 */
#include "pair_search.h"

#include <string>

#include "pair_rules.h"

namespace orbisk {

bool RunPairSearch(RunState& state, ProgressSink& sink, int variant) {
  const std::int64_t n = state.LoadedCount;
  const std::int64_t interval = 100 * state.SpeedFactor;
  if (variant >= 0 && static_cast<std::size_t>(variant) < PairVariants.size()) {
    const PairRule rule = PairVariants[variant];
    for (std::int64_t i = 0; i < n; ++i) {
      // Checked once per first entry, so a row under way is finished; pairs already found stay.
      if (!state.Running) return false;
      const auto first = state.List.Number(i);
      for (std::int64_t j = i + 1; j < n; ++j) {
        // With SpeedFactor 1 and i = 30, this reports at j = 70, 170 and so on.
        if ((i + j) % interval == 0) {
          sink.SetBarPosition(i);
          sink.SetCounterText(std::to_string(state.FoundCount));
          sink.ProcessMessages();
        }
        if (rule(first, state.List.Number(j))) {
          state.GoodList.AddPair(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j));
          ++state.FoundCount;
        }
      }
    }
  }
  sink.SetStatusText("Найдено " + std::to_string(state.FoundCount) + " пар");
  return true;
}

}  // namespace orbisk
