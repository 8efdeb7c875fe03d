// Repeats: runs of one digit, numbers made only of runs, and the table both search with.
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "patterns/repeats.h"

namespace orbisk {
namespace {

TEST(RepeatsTest, TableHoldsEachDigitWrittenNTimesByRowAndColumn) {
  for (std::size_t n = 2; n <= 6; ++n) {
    for (char digit = '0'; digit <= '9'; ++digit) {
      EXPECT_EQ(kRepeatTable[n - 2][digit - '0'], std::string(n, digit)) << n << " " << digit;
    }
  }
}

TEST(RepeatsTest, RunSearchAgreesWithSearchingForEveryDigitsRun) {
  std::mt19937 random(20261216);
  std::size_t found = 0;
  for (int k = 0; k < 20000; ++k) {
    // Each byte repeats the one before it half of the time, so runs of every length turn up.
    std::string text;
    for (std::size_t length = random() % 16; text.size() < length;) {
      text += !text.empty() && random() % 2 == 0 ? text.back() : "0123456789aa"[random() % 12];
    }
    for (std::size_t n = 2; n <= 6; ++n) {
      bool expected = false;
      for (std::string_view run : kRepeatTable[n - 2]) {
        expected = expected || text.find(run) != std::string::npos;
      }
      ASSERT_EQ(HasRepeatRun(text, n), expected) << '"' << text << "\" n=" << n;
      found += expected;
    }
  }
  // Agreement on numbers that hold no run would prove nothing.
  EXPECT_GT(found, 1000u);
}

TEST(RepeatsTest, RunLengthOutsideTheTableIsRefused) {
  EXPECT_THROW(HasRepeatRun("1111111", 7), std::out_of_range);
  EXPECT_THROW(HasRepeatRun("1111111", 1), std::out_of_range);
}

TEST(RepeatsTest, LongNumbersAreExaminedWhole) {
  const std::string ones(300, '1');
  EXPECT_TRUE(IsAllRuns(ones));
  EXPECT_FALSE(IsAllRuns(ones + "2"));
  EXPECT_FALSE(IsAllRuns(ones + "232" + ones));
  std::string alternating;
  for (int i = 0; i < 150; ++i) alternating += "12";
  EXPECT_FALSE(HasRepeatRun(alternating, 2));
  EXPECT_TRUE(HasRepeatRun(alternating + "777777", 6));
}

}  // namespace
}  // namespace orbisk
