// A progress counter's text written into a buffer of its own: a run shows one every ten lines.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace orbisk {

// The texts a run's counter shows ("N", "N uins", "N/TOTAL"), made without allocating: a
// ten-million-line run at "Normal" shows a million of them.
class CounterText {
 public:
  // `count` in decimal followed by `suffix` (up to kMostSuffix bytes); valid until the next call.
  std::string_view Of(std::int64_t count, std::string_view suffix = {}) {
    char* const end = std::to_chars(buffer_, buffer_ + kDigits, count).ptr;
    const std::size_t added = std::min(suffix.size(), kMostSuffix);
    if (added != 0) std::memcpy(end, suffix.data(), added);
    return {buffer_, static_cast<std::size_t>(end - buffer_) + added};
  }

  // Room for "/" and a total of 20 digits, and for " uins".
  static constexpr std::size_t kMostSuffix = 24;

 private:
  static constexpr std::size_t kDigits = 20;
  char buffer_[kDigits + kMostSuffix];
};

}  // namespace orbisk
