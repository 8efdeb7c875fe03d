// The lines a chunk of a streamed list gives one result file, gathered where it was judged.
#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace orbisk {

// Entries each followed by CR LF, in room kept from one chunk to the next.
class ChunkBytes {
 public:
  // Empties it, with room for `bytes` at least.
  void Clear(std::size_t bytes) {
    size_ = 0;
    if (bytes > capacity_) Grow(bytes);
  }
  // Adds `entry` and CR LF, in room that Clear made.
  void AddLine(std::string_view entry) {
    char* const at = data_.get() + size_;
    std::memcpy(at, entry.data(), entry.size());
    at[entry.size()] = '\r';
    at[entry.size() + 1] = '\n';
    size_ += entry.size() + 2;
  }
  // Adds `entry` and CR LF, making room where there is not enough.
  void AddLineGrowing(std::string_view entry) {
    if (size_ + entry.size() + 2 > capacity_) Grow(size_ + entry.size() + 2);
    AddLine(entry);
  }
  std::size_t size() const { return size_; }
  std::string_view View() const { return {data_.get(), size_}; }

 private:
  // At least doubles the room, keeping what it holds.
  void Grow(std::size_t bytes) {
    const std::size_t capacity = bytes > 2 * capacity_ ? bytes : 2 * capacity_;
    auto grown = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) std::memcpy(grown.get(), data_.get(), size_);
    data_ = std::move(grown);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> data_;
  std::size_t capacity_ = 0;
  std::size_t size_ = 0;
};

}  // namespace orbisk
