// Arrays of plain values for the pair search's large tables, on few large pages.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "big_buffer.h"

namespace orbisk {

// A growable array like std::vector for trivially copyable values, kept in a BigBuffer: the
// first touch of fresh memory is what a million-number index mostly pays for, and huge pages
// make it several times cheaper. Meant for arrays of thousands of values or more.
template <class T>
class FlatArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  FlatArray() = default;
  explicit FlatArray(std::size_t size) { resize(size); }
  FlatArray(FlatArray&& other) noexcept
      : buffer_(std::move(other.buffer_)), size_(std::exchange(other.size_, 0)) {}
  FlatArray& operator=(FlatArray&& other) noexcept {
    buffer_ = std::move(other.buffer_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() const { return reinterpret_cast<T*>(buffer_.data()); }
  T* end() const { return begin() + size_; }
  T& operator[](std::size_t i) const { return begin()[i]; }

  // New values are value-initialised; values beyond a smaller size are dropped.
  void resize(std::size_t size) {
    buffer_.Reserve(size * sizeof(T));
    if (size > size_) std::fill(begin() + size_, begin() + size, T{});
    size_ = size;
  }
  void push_back(const T& value) {
    if ((size_ + 1) * sizeof(T) > buffer_.capacity()) buffer_.Reserve((size_ + 1) * sizeof(T));
    begin()[size_++] = value;
  }
  void clear() { size_ = 0; }
  // Gives the memory back to the system.
  void Release() {
    buffer_.Release();
    size_ = 0;
  }

 private:
  BigBuffer buffer_;
  std::size_t size_ = 0;
};

}  // namespace orbisk
