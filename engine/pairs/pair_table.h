// Every pair of list entries the search found, handed out by first entry, then by second.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/big_buffer.h"

#include "engine/pairs/distinct_numbers.h"
#include "engine/pairs/distinct_pairs.h"
#include "engine/pairs/search_pauses.h"
#include "patterns/pair_rules.h"

namespace orbisk {

// Entries holding equal numbers pair alike, so the table keeps, per distinct number, the entries
// it pairs with (those of its partner numbers, and its own when the rule joins a number with
// itself), ascending: entry i's partners after i are the tail of its number's list. That costs
// memory in proportion to the entries' partner numbers, not to the pairs, which may be hundreds
// of times more when numbers repeat.
class PairTable {
 public:
  // Files the entries of every two numbers of `pairs`, and of each number's own entries when
  // `rule` joins a number with itself. False on Stop.
  bool Build(const DistinctNumbers& numbers, const DistinctPairs& pairs, PairRule rule,
             SearchPauses& pauses);

  // Where the entries after `first` that pair with it lie among the table's entries: ascending,
  // each once.
  // Entries are asked for in ascending order, each at most once: the table forgets what lies
  // before `first`.
  struct Stretch {
    std::uint64_t offset;
    std::uint64_t count;
  };
  Stretch PartnersAfter(std::size_t first);

  // Hands the entries over, for the pair result to keep; PartnersAfter then has nothing to read.
  BigArray<std::uint32_t> TakeEntries() { return std::move(entries_); }

 private:
  const DistinctNumbers* numbers_ = nullptr;
  BigArray<std::uint64_t> next_;  // per number: its first partner entry not yet passed
  BigArray<std::uint64_t> ends_;  // per number: where its partner entries end
  BigArray<std::uint32_t> entries_;
};

}  // namespace orbisk
