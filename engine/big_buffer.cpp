// Large blocks from the system directly: huge pages and growth without copying on Linux.
#include "engine/big_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace orbisk {

#if defined(__linux__)
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t bytes, std::size_t unit) {
  return (bytes + unit - 1) / unit * unit;
}

}  // namespace
#endif

// The source is left empty, so its destructor unmaps or frees nothing.
BigBuffer::BigBuffer(BigBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      mapped_(std::exchange(other.mapped_, 0)),
      base_(std::exchange(other.base_, nullptr)) {}

BigBuffer& BigBuffer::operator=(BigBuffer&& other) noexcept {
  // Without this test a self-move would release the very block it is meant to keep.
  if (this != &other) {
    Release();
    data_ = std::exchange(other.data_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    mapped_ = std::exchange(other.mapped_, 0);
    base_ = std::exchange(other.base_, nullptr);
  }
  return *this;
}

#if defined(__linux__)

void BigBuffer::Reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  // Growing by at least half keeps repeated small requests from remapping each time: from 4 MiB, a
  // request for 5 MiB gives 6, and one for 7 gives 8.
  if (bytes > capacity_ * 3 / 2) {
    bytes = RoundUp(bytes, kHugePage);
  } else {
    bytes = RoundUp(capacity_ * 3 / 2, kHugePage);
  }
  if (base_ == nullptr) {
    // Map a huge page more than asked so the block can start on a huge-page boundary.
    const std::size_t length = bytes + kHugePage;
    void* p = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    base_ = static_cast<char*>(p);
    mapped_ = length;
    auto address = reinterpret_cast<std::uintptr_t>(base_);
    // The skipped part is under one huge page, which the extra length covers, so at least `bytes`
    // remain after data_.
    data_ = base_ + (RoundUp(address, kHugePage) - address);
  } else {
    // The contents keep their distance from the start of the mapping when it moves, so data_ is
    // found again by this offset; pointers into the old block are then stale.
    const std::size_t offset = static_cast<std::size_t>(data_ - base_);
    const std::size_t length = offset + bytes;
    void* p = mremap(base_, mapped_, length, MREMAP_MAYMOVE);
    // The members change only after this check, so a refused growth leaves the old block and its
    // contents usable.
    if (p == MAP_FAILED) throw std::bad_alloc();
    base_ = static_cast<char*>(p);
    mapped_ = length;
    data_ = base_ + offset;
  }
  capacity_ = mapped_ - static_cast<std::size_t>(data_ - base_);
  // Repeated after growth to cover the new range; it is only a hint, so its result is not checked.
  madvise(base_, mapped_, MADV_HUGEPAGE);
}

void BigBuffer::Release() noexcept {
  if (base_ != nullptr) munmap(base_, mapped_);
  base_ = data_ = nullptr;
  capacity_ = mapped_ = 0;
}

#else

void BigBuffer::Reserve(std::size_t bytes) {
  if (bytes <= capacity_) return;
  bytes = std::max(bytes, capacity_ * 3 / 2);
  // A null base_ makes this a first allocation; on failure the old block stays owned by base_.
  void* p = std::realloc(base_, bytes);
  if (p == nullptr) throw std::bad_alloc();
  base_ = data_ = static_cast<char*>(p);
  capacity_ = mapped_ = bytes;
}

void BigBuffer::Release() noexcept {
  std::free(base_);
  base_ = data_ = nullptr;
  capacity_ = mapped_ = 0;
}

#endif

}  // namespace orbisk
