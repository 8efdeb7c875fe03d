// Repeats: runs of one digit, numbers made only of runs, and the table both search with.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <stdexcept>
#include <string>

#include "patterns/category_table.h"
#include "patterns/repeats.h"

namespace orbisk {
namespace {

// Expected results in drop-down order: "xx", "xxx", "xxxx", "xxxxx", "xxxxxx", "xxyyzz".
struct RepeatCase {
  const char* number;
  std::array<bool, 6> expected;
};

void PrintTo(const RepeatCase& c, std::ostream* os) {
  *os << '"' << c.number << '"';
}

class RepeatVariantsTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(RepeatVariantsTest, EachItemGivesItsResult) {
  const auto& c = GetParam();
  for (int item = 0; item < 6; ++item) {
    EXPECT_EQ(VariantTest(Category::Repeats, item)(c.number), c.expected[item]) << "item " << item;
  }
}

constexpr bool T = true;
constexpr bool F = false;

INSTANTIATE_TEST_SUITE_P(
    Numbers, RepeatVariantsTest,
    ::testing::Values(
        RepeatCase{"1123456", {T, F, F, F, F, F}}, RepeatCase{"5550123", {T, T, F, F, F, F}},
        RepeatCase{"1000000", {T, T, T, T, T, F}}, RepeatCase{"1299999", {T, T, T, T, F, F}},
        RepeatCase{"1212121", {F, F, F, F, F, F}}, RepeatCase{"112233", {T, F, F, F, F, T}},
        RepeatCase{"111111", {T, T, T, T, T, T}}, RepeatCase{"11223344", {T, F, F, F, F, T}},
        // one digit may form several runs
        RepeatCase{"112211", {T, F, F, F, F, T}}, RepeatCase{"1122334", {T, F, F, F, F, F}},
        RepeatCase{"1223344", {T, F, F, F, F, F}}, RepeatCase{"11211", {T, F, F, F, F, F}},
        // other bytes make no run for "xx" but count for "xxyyzz"
        RepeatCase{"aa123", {F, F, F, F, F, F}}, RepeatCase{"aabb11", {T, F, F, F, F, T}},
        RepeatCase{"11", {T, F, F, F, F, T}}, RepeatCase{"1", {F, F, F, F, F, F}},
        RepeatCase{"", {F, F, F, F, F, F}}));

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

TEST(RepeatsTest, IndexOutsideTheTableTestsNothing) {
  EXPECT_EQ(VariantTest(Category::Repeats, 6), nullptr);
  EXPECT_EQ(VariantTest(Category::Repeats, -1), nullptr);
}

}  // namespace
}  // namespace orbisk
