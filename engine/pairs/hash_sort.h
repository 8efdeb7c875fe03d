// Sorting records by a hash: a counting pass on the hash's top bits, then each small bucket alone.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/big_buffer.h"
#include "engine/pairs/number_hash.h"

namespace orbisk {

// Sorts `items` by `less`, whose first criterion must be the member `hash`, a value spread evenly
// over [0, 2^kBits), by default the range of the polynomial hashes. The top bits of the hash place
// each item in a bucket of about 16 items, which std::sort then orders alone: two passes over the
// items instead of log2(n), each bucket sorted in cache, and bucket counters that stay in cache
// too. The items end in `items`; `scratch` is left with as many items in no useful order. At most
// 2^32 items.
template <int kBits = std::bit_width(kHashModulus), class T, class Less>
void SortByHash(BigArray<T>& items, BigArray<T>& scratch, Less less) {
  const std::size_t count = items.size();
  if (count < 256) {
    std::sort(items.begin(), items.end(), less);
    return;
  }
  const int bits = std::min(static_cast<int>(std::bit_width(count)) - 4, 20);
  const int shift = kBits - bits;
  std::vector<std::uint32_t> ends((std::size_t{1} << bits) + 1, 0);
  for (const T& item : items) ++ends[(item.hash >> shift) + 1];
  for (std::size_t b = 1; b < ends.size(); ++b) ends[b] += ends[b - 1];
  // Each bucket is filled from its start, which leaves ends[b] at the start of bucket b + 1.
  scratch.resize(count);
  for (const T& item : items) scratch[ends[item.hash >> shift]++] = item;
  std::uint32_t begin = 0;
  for (std::size_t b = 0; b + 1 < ends.size(); ++b) {
    std::sort(scratch.begin() + begin, scratch.begin() + ends[b], less);
    begin = ends[b];
  }
  std::swap(items, scratch);
}

}  // namespace orbisk
