// One large block of memory for a loaded list: few, large allocations are what make loading fast.
#pragma once

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace orbisk {

// A growable block that is allocated lazily by the system: reserving costs address space, not
// memory, until the bytes are touched. Where the system allows, it lives on huge pages and grows
// without copying. Throws std::bad_alloc when the system refuses.
class BigBuffer {
 public:
  BigBuffer() = default;
  BigBuffer(const BigBuffer&) = delete;
  BigBuffer& operator=(const BigBuffer&) = delete;
  BigBuffer(BigBuffer&& other) noexcept;
  BigBuffer& operator=(BigBuffer&& other) noexcept;
  ~BigBuffer() { Release(); }

  char* data() const { return data_; }
  std::size_t capacity() const { return capacity_; }

  // Makes room for at least `bytes`, keeping the contents.
  void Reserve(std::size_t bytes);
  // Gives the memory back to the system.
  void Release() noexcept;

 private:
  char* data_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t mapped_ = 0;  // bytes actually mapped, from `base_`
  char* base_ = nullptr;
};

// A growable array of plain values in a BigBuffer: unlike std::vector it never holds the old and
// the new block at once while growing, and moving it leaves its values where they are. The first
// touch of fresh memory is what large tables mostly pay for, and huge pages make it several times
// cheaper. Meant for arrays of thousands of values or more.
template <class T>
class BigArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  BigArray() = default;
  explicit BigArray(std::size_t size) { resize(size); }
  BigArray(BigArray&& other) noexcept
      : buffer_(std::move(other.buffer_)), size_(std::exchange(other.size_, 0)) {}
  BigArray& operator=(BigArray&& other) noexcept {
    buffer_ = std::move(other.buffer_);
    size_ = std::exchange(other.size_, 0);
    return *this;
  }

  std::size_t size() const { return size_; }
  T* data() const { return Items(); }
  T* begin() const { return Items(); }
  T* end() const { return Items() + size_; }
  bool empty() const { return size_ == 0; }
  const T& operator[](std::size_t i) const { return Items()[i]; }
  T& operator[](std::size_t i) { return Items()[i]; }

  void Reserve(std::size_t count) { buffer_.Reserve(count * sizeof(T)); }
  void push_back(T value) {
    if ((size_ + 1) * sizeof(T) > buffer_.capacity()) buffer_.Reserve((size_ + 1) * sizeof(T));
    Items()[size_++] = value;
  }
  // New values are value-initialised; values beyond a smaller size are dropped.
  void resize(std::size_t size) {
    buffer_.Reserve(size * sizeof(T));
    if (size > size_) std::fill(Items() + size_, Items() + size, T{});
    size_ = size;
  }
  void clear() { size_ = 0; }
  // Gives the memory back to the system.
  void Release() noexcept {
    buffer_.Release();
    size_ = 0;
  }

 private:
  T* Items() const { return reinterpret_cast<T*>(buffer_.data()); }

  BigBuffer buffer_;
  std::size_t size_ = 0;
};

}  // namespace orbisk
