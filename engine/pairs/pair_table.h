// Every pair of list indexes the search found, filed by first index for handing out in list order.
#pragma once

#include <cstdint>
#include <span>

#include "distinct_numbers.h"
#include "distinct_pairs.h"
#include "flat_array.h"
#include "pair_rules.h"
#include "search_pauses.h"

namespace orbisk {

class PairTable {
 public:
  // Files every two entries whose numbers form one of `pairs`, and every two entries holding the
  // same number when `rule` joins a number with itself. False on Stop.
  bool Build(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
             SearchPauses& pauses);

  // The entries after `first` that pair with it: ascending, each once.
  std::span<const std::uint32_t> PartnersOf(std::size_t first) const {
    return {partners_.begin() + starts_[first], partners_.begin() + starts_[first + 1]};
  }

 private:
  // Calls file(first, second) for each pair of entries, first < second; false when it does.
  template <class File>
  bool ForEachEntryPair(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
                        File&& file) const;

  FlatArray<std::uint64_t> starts_;  // entry i's partners start at partners_[starts_[i]]
  FlatArray<std::uint32_t> partners_;
};

}  // namespace orbisk
