// A single-number test's verdicts taken while the list loads, for the scan to read back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>
#include <string_view>
#include <type_traits>

#include "engine/big_buffer.h"
#include "engine/matches.h"

namespace orbisk {

// Each loaded entry judged right after its line is found, while its bytes are still in the cache,
// instead of in a second walk over the whole list. The scan then shows its progress, looks at Stop
// and fails at the same entries as if it judged them itself: whatever the test throws is kept with
// the entry that threw it, rethrown when the scan reaches that entry, and no later entry is judged.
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

  // Judges entry `index` by its number part; entries come in ascending order, each once.
  void Judge(std::size_t index, std::string_view number) {
    constexpr std::size_t kPerWord = Matches::kEntriesPerWord;
    if (index % kPerWord == 0) bits_.push_back(0);
    if (failure_) return;
    try {
      if (direct_ != nullptr ? direct_(number) : call_(test_, number))
        bits_[index / kPerWord] |= std::uint64_t{1} << (index % kPerWord);
    } catch (...) {
      failure_ = std::current_exception();
      failed_at_ = index;
    }
  }

  // The verdicts so far: bit i % 64 of word i / 64 for entry i.
  std::span<const std::uint64_t> Bits() const { return {bits_.data(), bits_.size()}; }

  // The verdict of entry `index`, or what judging it threw.
  bool operator()(std::size_t index) const {
    if (failure_ && index == failed_at_) std::rethrow_exception(failure_);
    return (bits_[index / Matches::kEntriesPerWord] >> (index % Matches::kEntriesPerWord) & 1) != 0;
  }

 private:
  const void* test_;
  bool (*call_)(const void*, std::string_view);
  bool (*direct_)(std::string_view) = nullptr;
  BigArray<std::uint64_t> bits_;
  std::exception_ptr failure_;
  std::size_t failed_at_ = 0;
};

}  // namespace orbisk
