// A whole number kept as its decimal text, so walking a range never formats a number from scratch.
#pragma once

#include <charconv>
#include <cstdint>
#include <string_view>

namespace orbisk {

class DecimalCounter {
 public:
  explicit DecimalCounter(std::uint64_t value) {
    // Written right-aligned, so a carry into a new leading digit only moves the start left.
    const auto [end, error] = std::to_chars(digits_, digits_ + kWidth, value);
    const auto length = static_cast<std::size_t>(end - digits_);
    for (std::size_t k = 0; k < length; ++k) digits_[kWidth - 1 - k] = digits_[length - 1 - k];
    start_ = kWidth - length;
    (void)error;
  }

  std::string_view Text() const { return {digits_ + start_, kWidth - start_}; }

  void Increment() {
    std::size_t k = kWidth - 1;
    while (digits_[k] == '9') {
      digits_[k] = '0';
      if (k == start_) {
        digits_[--start_] = '1';
        return;
      }
      --k;
    }
    ++digits_[k];
  }

 private:
  static constexpr std::size_t kWidth = 21;  // 2^64 has 20 digits; one more for the carry
  char digits_[kWidth] = {};
  std::size_t start_ = kWidth;
};

}  // namespace orbisk
