// The range a Generator-mode run walks, as typed into the window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace orbisk {

struct NumberRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;  // inclusive
};

// The biggest end a range may have: 18 digits, so every count fits in 64 bits.
inline constexpr std::uint64_t kMaxRangeEnd = 999'999'999'999'999'999;

// The range, or the status text (UTF-8) that says why the typed text is not one: an empty,
// non-numeric or negative start or end, an end beyond 18 digits, a start greater than the end.
std::variant<NumberRange, std::string> ParseRange(std::string_view start, std::string_view end);

}  // namespace orbisk
