// A single-number test's verdicts taken while the list loads, for the scan to read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/entry_bitmap.h"

namespace orbisk {

// Each loaded entry judged right after its line is found, while its bytes are still in the cache,
// instead of in a second walk over the whole list: chunks of the list are judged on several
// threads (Test) and their verdicts taken in list order (TakeChunk). The scan then shows its
// progress, looks at Stop and fails at the same entries as if it judged them itself: whatever the
// test throws is kept with the entry that threw it, rethrown when the scan reaches that entry, and
// no verdict of a later entry is taken.
class LoadVerdicts {
 public:
  // `test` is a callable of one number part giving true for a match; it must outlive this.
  template <class Test>
  explicit LoadVerdicts(const Test& test)
      : test_(&test), call_([](const void* t, std::string_view number) {
          return static_cast<bool>((*static_cast<const Test*>(t))(number));
        }) {
    // A plain function is called as it is: one indirect call a line instead of two.
    if constexpr (std::is_convertible_v<const Test&, bool (*)(std::string_view)>) direct_ = test;
  }
  LoadVerdicts(const LoadVerdicts&) = delete;
  LoadVerdicts& operator=(const LoadVerdicts&) = delete;

  // The test's verdict on one number part; on any thread.
  bool Test(std::string_view number) const {
    return direct_ != nullptr ? direct_(number) : call_(test_, number);
  }

  // Takes the verdicts of the `count` entries from entry `first` on, bit k of `bits` for entry
  // first + k; entries come in ascending order, each once. `failure` is what the test threw at
  // entry first + `failed_at`, where its verdicts ended. Gives false, and takes no verdict, where
  // the test failed at an earlier entry.
  bool TakeChunk(std::size_t first, std::span<const std::uint64_t> bits, std::size_t count,
                 const std::exception_ptr& failure, std::size_t failed_at) {
    if (failure_) {
      bits_.AppendBits(first, {}, count);
      return false;
    }
    bits_.AppendBits(first, bits, count);
    if (failure) {
      failure_ = failure;
      failed_at_ = first + failed_at;
    }
    return true;
  }

  // The verdicts so far, one per entry judged.
  const EntryBitmap& Bits() const { return bits_; }

  // The entry the test failed at, or SIZE_MAX.
  std::size_t FailedAt() const { return failure_ ? failed_at_ : SIZE_MAX; }

  // The verdict of entry `index`, or what judging it threw.
  bool operator()(std::size_t index) const {
    if (failure_ && index == failed_at_) std::rethrow_exception(failure_);
    return bits_.IsSet(index);
  }

 private:
  const void* test_;
  bool (*call_)(const void*, std::string_view);
  bool (*direct_)(std::string_view) = nullptr;
  EntryBitmap bits_;
  std::exception_ptr failure_;
  std::size_t failed_at_ = 0;
};

}  // namespace orbisk
