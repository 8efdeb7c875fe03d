// Where each loaded line starts: four bytes a line while the text stays under 4 GiB, eight beyond.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/big_buffer.h"

namespace orbisk {

// Ascending byte offsets. Narrow until an offset no longer fits in 32 bits; the one switch to
// wide offsets copies what is there, once, for lists of more than 4 GiB.
class LineOffsets {
 public:
  std::size_t size() const { return wide_ ? wide_offsets_.size() : narrow_offsets_.size(); }
  std::uint64_t operator[](std::size_t i) const {
    return wide_ ? wide_offsets_[i] : narrow_offsets_[i];
  }
  // Asks for offset i to be brought into the cache ahead of a read out of order.
  void Prefetch(std::size_t i) const {
    if (wide_) {
      __builtin_prefetch(wide_offsets_.data() + i);
    } else {
      __builtin_prefetch(narrow_offsets_.data() + i);
    }
  }

  void Reserve(std::size_t count) {
    if (!wide_) narrow_offsets_.Reserve(count);
  }
  void push_back(std::uint64_t offset) {
    if (!wide_ && offset > std::numeric_limits<std::uint32_t>::max()) Widen();
    if (wide_) {
      wide_offsets_.push_back(offset);
    } else {
      narrow_offsets_.push_back(static_cast<std::uint32_t>(offset));
    }
  }
  // Empties it, keeping its memory for the offsets that follow.
  void clear() {
    narrow_offsets_.clear();
    wide_offsets_.clear();
    wide_ = false;
  }
  void Release() noexcept {
    narrow_offsets_.Release();
    wide_offsets_.Release();
    wide_ = false;
  }

 private:
  void Widen() {
    wide_offsets_.Reserve(narrow_offsets_.size() + 1);
    for (std::size_t i = 0; i < narrow_offsets_.size(); ++i) {
      wide_offsets_.push_back(narrow_offsets_[i]);
    }
    narrow_offsets_.Release();
    wide_ = true;
  }

  bool wide_ = false;
  BigArray<std::uint32_t> narrow_offsets_;
  BigArray<std::uint64_t> wide_offsets_;
};

}  // namespace orbisk
