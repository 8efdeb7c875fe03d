// The distinct numbers of a loaded list, and which of them each list entry holds.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/big_buffer.h"
#include "engine/number_list.h"
#include "engine/pairs/number_hash.h"
#include "engine/pairs/search_pauses.h"

namespace orbisk {

struct DistinctNumber {
  std::string_view number;  // the bytes, as the first entry holding it has them
  std::uint64_t hash;       // its NumberHash::Bytes
  std::uint32_t count;      // how many list entries hold it
  std::uint32_t first;      // the first of them
};

// Pair rules compare bytes, so entries with equal numbers pair alike with everything else: the
// index works on each number once and hands the result to every entry holding it.
class DistinctNumbers {
 public:
  // Groups the first `count` numbers of `list` by their bytes, in the order of their first
  // appearance, so that walking them in order walks the list's memory in order, and numbers
  // compare as their first entries do. False on Stop.
  bool Collect(const NumberList& list, std::size_t count, const NumberHash& hash,
               SearchPauses& pauses);

  std::size_t size() const { return numbers_.size(); }
  const DistinctNumber& operator[](std::size_t id) const { return numbers_[id]; }
  // The id of the number that list entry `entry` holds.
  std::uint32_t NumberOf(std::size_t entry) const { return number_of_[entry]; }
  // How many list entries there are in all.
  std::size_t EntryCount() const { return number_of_.size(); }

 private:
  BigArray<DistinctNumber> numbers_;
  BigArray<std::uint32_t> number_of_;
};

}  // namespace orbisk
