// Digit variety: the count of different digits that the drop-down's items compare.
#include <gtest/gtest.h>

#include <cstddef>

#include "patterns/digit_variety.h"

namespace orbisk {
namespace {

// The cases span the whole range, from 0 for empty text to 10 for "9876543210". In "12a12" the
// letter adds nothing and the repeated 1 and 2 count once, which gives 2.
TEST(DigitVarietyTest, CountsEachDigitOnceAndNoOtherByte) {
  const struct {
    const char* number;
    std::size_t distinct;
  } cases[] = {
      {"1212121", 2},     {"11122", 2},   {"1111111", 1},      {"1234567", 7}, {"1020304", 5},
      {"9876543210", 10}, {"120120", 3},  {"654321", 6},       {"12a12", 2},   {"", 0},
      {"1112233", 3},     {"5556667", 3}, {"1122311", 3},      {"12a33", 3},   {"1122334", 4},
      {"0009999877", 4},  {"1122343", 4}, {"11223344\xE0", 4}, {"1122", 2},    {"11223", 3},
      {"11223344556", 6},
  };
  for (const auto& c : cases) {
    // All cases share this line, so the number is printed to tell which one failed.
    EXPECT_EQ(CountDistinctDigits(c.number), c.distinct) << '"' << c.number << '"';
  }
}

}  // namespace
}  // namespace orbisk
