// Testing a small group of distinct numbers pair by pair.
#include "engine/pairs/distinct_pairs.h"

namespace orbisk {

bool TestEveryTwo(const DistinctNumbers& numbers, std::span<const std::uint32_t> ids, PairRule rule,
                  SearchPauses& pauses, DistinctPairs& pairs) {
  for (std::size_t a = 0; a < ids.size(); ++a) {
    for (std::size_t b = a + 1; b < ids.size(); ++b) {
      if (rule(numbers[ids[a]].number, numbers[ids[b]].number)) pairs.push_back({ids[a], ids[b]});
      if (!pauses.Advance()) return false;
    }
  }
  return true;
}

}  // namespace orbisk
