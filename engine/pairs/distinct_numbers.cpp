// Grouping the entries of a list by their numbers, through a hash table of the numbers met so far.
#include "engine/pairs/distinct_numbers.h"

#include <algorithm>
#include <bit>

namespace orbisk {

bool DistinctNumbers::Collect(const NumberList& list, std::size_t count, const NumberHash& hash,
                              SearchPauses& pauses) {
  // Open addressing over at least twice as many slots as entries; a slot holds a number's hash
  // and id + 1, or 0 when empty. Entries sharing a hash are compared byte by byte.
  struct Slot {
    std::uint64_t hash;
    std::uint32_t id;
  };
  const std::size_t mask = std::bit_ceil(2 * count + 1) - 1;
  BigArray<Slot> table(mask + 1);
  number_of_.clear();
  number_of_.resize(count);
  numbers_.clear();
  // Hashes come a block ahead of the look-ups, and their slots are fetched then, so that the
  // look-ups' cache misses overlap.
  constexpr std::size_t kBlock = 32;
  std::string_view block_numbers[kBlock];
  std::uint64_t block_hashes[kBlock];
  for (std::size_t first = 0; first < count; first += kBlock) {
    const std::size_t size = std::min(kBlock, count - first);
    for (std::size_t k = 0; k < size; ++k) {
      block_numbers[k] = list.Number(first + k);
      block_hashes[k] = hash.Bytes(block_numbers[k]);
      __builtin_prefetch(&table[block_hashes[k] & mask]);
    }
    for (std::size_t k = 0; k < size; ++k) {
      const std::string_view number = block_numbers[k];
      const std::uint64_t number_hash = block_hashes[k];
      std::size_t slot = number_hash & mask;
      while (table[slot].id != 0 &&
             (table[slot].hash != number_hash || numbers_[table[slot].id - 1].number != number)) {
        slot = (slot + 1) & mask;
      }
      if (table[slot].id == 0) {
        table[slot] = {number_hash, static_cast<std::uint32_t>(numbers_.size() + 1)};
        numbers_.push_back({number, number_hash, 0, static_cast<std::uint32_t>(first + k)});
      }
      number_of_[first + k] = table[slot].id - 1;
      ++numbers_[number_of_[first + k]].count;
    }
    if (!pauses.Advance(size)) return false;
  }
  return true;
}

}  // namespace orbisk
