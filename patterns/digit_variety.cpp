// Digit variety: counting the different digits of a number and how they stand.
#include "patterns/digit_variety.h"

#include <array>
#include <bit>

namespace orbisk {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::size_t CountDistinctDigits(std::string_view text) {
  unsigned seen = 0;  // bit d: the digit d occurs
  for (char c : text) {
    if (IsDigit(c)) seen |= 1u << (c - '0');
  }
  return static_cast<std::size_t>(std::popcount(seen));
}

bool HasDigitBlocks(std::string_view text, std::size_t distinct) {
  std::array<bool, 10> seen{};
  std::size_t blocks = 0;
  char previous = '\0';
  for (char c : text) {
    if (!IsDigit(c)) return false;
    if (c == previous) continue;
    // A digit met again after another one started means its first block has ended.
    const auto digit = static_cast<std::size_t>(c - '0');
    if (seen[digit]) return false;
    seen[digit] = true;
    ++blocks;
    previous = c;
  }
  return blocks == distinct;
}

}  // namespace orbisk
