// Grouping the entries of a list by their numbers, through a hash table of the numbers met so far.
#include "distinct_numbers.h"

#include <algorithm>
#include <bit>

#include "number_hash.h"

namespace orbisk {

bool DistinctNumbers::Collect(const NumberList& list, std::size_t count, SearchPauses& pauses) {
  // Open addressing over at least twice as many slots as entries; a slot holds a number's hash
  // and id + 1, or 0 when empty. Entries sharing a hash are compared byte by byte.
  struct Slot {
    std::uint64_t hash;
    std::uint32_t id;
  };
  const std::size_t mask = std::bit_ceil(2 * count + 1) - 1;
  FlatArray<Slot> table(mask + 1);
  FlatArray<std::uint32_t> id_of(count);
  numbers_.clear();
  // Hashes come a block ahead of the look-ups, so that the look-ups' cache misses overlap.
  constexpr std::size_t kBlock = 32;
  std::string_view block_numbers[kBlock];
  std::uint64_t block_hashes[kBlock];
  for (std::size_t first = 0; first < count; first += kBlock) {
    const std::size_t size = std::min(kBlock, count - first);
    for (std::size_t k = 0; k < size; ++k) {
      block_numbers[k] = list.Number(first + k);
      block_hashes[k] = HashBytes(block_numbers[k]);
    }
    for (std::size_t k = 0; k < size; ++k) {
      const std::string_view number = block_numbers[k];
      const std::uint64_t hash = block_hashes[k];
      std::size_t slot = hash & mask;
      while (table[slot].id != 0 &&
             (table[slot].hash != hash || numbers_[table[slot].id - 1].number != number)) {
        slot = (slot + 1) & mask;
      }
      if (table[slot].id == 0) {
        table[slot] = {hash, static_cast<std::uint32_t>(numbers_.size() + 1)};
        numbers_.push_back({number, hash, 0, 0});
      }
      id_of[first + k] = table[slot].id - 1;
      ++numbers_[id_of[first + k]].count;
    }
    if (!pauses.Advance(size)) return false;
  }
  table.Release();
  // Holders are filed from the end of each number's stretch down, so they end ascending and
  // `first` ends at the stretch's start.
  std::uint32_t end = 0;
  for (DistinctNumber& number : numbers_) number.first = end += number.count;
  holders_.clear();
  holders_.resize(count);
  for (std::size_t i = count; i-- > 0;) {
    holders_[--numbers_[id_of[i]].first] = static_cast<std::uint32_t>(i);
  }
  return pauses.Advance(count);
}

}  // namespace orbisk
