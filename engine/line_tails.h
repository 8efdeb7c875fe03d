// How many bytes follow each loaded line in the list's buffer before the next one: one byte a line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/big_buffer.h"

namespace orbisk {

// Ascending entries, each with the length of what follows its bytes: its line end, the CRs taken
// out of it, and the lines too short to load after it. Almost always one or two bytes, so one byte
// holds it; the rare longer ones (a run of dropped lines) are kept apart and found by a binary
// search, at most one for every kLong bytes of the list.
class LineTails {
 public:
  static constexpr std::uint8_t kLong = 0xFF;

  std::size_t size() const { return short_.size(); }
  std::uint64_t operator[](std::size_t i) const {
    const std::uint8_t tail = short_[i];
    return tail != kLong ? tail : Long(i);
  }
  // Asks for tail i to be brought into the cache ahead of a read out of order.
  void Prefetch(std::size_t i) const { __builtin_prefetch(short_.data() + i); }

  // Bit k set for each of the tails first + k (k below 64, within size(); `first` below it) that is
  // `tail`, a short one; sixteen at a time, as a writer asks this for every 64 entries of a file.
  std::uint64_t Marks(std::size_t first, std::uint8_t tail) const {
    const std::size_t count = std::min<std::size_t>(64, size() - first);
    const std::uint8_t* const tails = short_.data() + first;
    std::uint64_t marks = 0;
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi8(static_cast<char>(tail));
    for (; count - k >= 16; k += 16) {
      const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(tails + k));
      marks |= std::uint64_t{static_cast<std::uint16_t>(
                   _mm_movemask_epi8(_mm_cmpeq_epi8(block, wanted)))}
               << k;
    }
#endif
    for (; k < count; ++k) marks |= std::uint64_t{tails[k] == tail} << k;
    return marks;
  }

  void Reserve(std::size_t count) {
    short_.Reserve(count);
  }
  void push_back(std::uint64_t tail) {
    if (tail >= kLong) long_.push_back({short_.size(), tail});
    short_.push_back(static_cast<std::uint8_t>(std::min<std::uint64_t>(tail, kLong)));
  }
  // Empties it, keeping its memory for the tails that follow.
  void clear() {
    short_.clear();
    long_.clear();
  }
  void Release() noexcept {
    short_.Release();
    std::vector<LongTail>().swap(long_);
  }

 private:
  struct LongTail {
    std::size_t entry;
    std::uint64_t tail;
  };

  std::uint64_t Long(std::size_t i) const {
    return std::lower_bound(long_.begin(), long_.end(), i,
                            [](const LongTail& t, std::size_t entry) { return t.entry < entry; })
        ->tail;
  }

  BigArray<std::uint8_t> short_;
  std::vector<LongTail> long_;
};

}  // namespace orbisk
