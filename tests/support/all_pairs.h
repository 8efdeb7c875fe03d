// The pair search as plainly as it can be written: the reference the index is checked against.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "patterns/pair_rules.h"

namespace orbisk::testing {

using IndexPairs = std::vector<std::pair<std::size_t, std::size_t>>;

// Every pair tested in list order, (0,1), (0,2), ... (1,2), ...
inline IndexPairs AllPairs(const std::vector<std::string>& numbers, PairRule rule) {
  IndexPairs pairs;
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    for (std::size_t j = i + 1; j < numbers.size(); ++j) {
      if (rule(numbers[i], numbers[j])) pairs.emplace_back(i, j);
    }
  }
  return pairs;
}

}  // namespace orbisk::testing
