// How many bytes follow each loaded line in the list's buffer before the next one: one byte a line.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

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

  void Reserve(std::size_t count) { short_.Reserve(count); }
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
