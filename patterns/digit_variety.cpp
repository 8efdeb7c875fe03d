// Digit variety: counting the different digits of a number and how they stand.
#include "digit_variety.h"

namespace orbisk {
namespace {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::size_t CountDistinctDigits(std::string_view text) {
  std::array<bool, 10> seen{};
  for (char c : text) {
    if (IsDigit(c)) seen[c - '0'] = true;
  }
  std::size_t count = 0;
  for (bool digit_occurs : seen) count += digit_occurs ? 1 : 0;
  return count;
}

bool HasDigitBlocks(std::string_view text, std::size_t distinct) {
  std::array<bool, 10> seen{};
  std::size_t blocks = 0;
  char previous = '\0';
  for (char c : text) {
    if (!IsDigit(c)) return false;
    if (c == previous) continue;
    // A digit met again after another one started means its first block has ended.
    if (seen[c - '0']) return false;
    seen[c - '0'] = true;
    ++blocks;
    previous = c;
  }
  return blocks == distinct;
}

}  // namespace orbisk
