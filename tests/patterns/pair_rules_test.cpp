// Pair rules: which of "Classic", "Pro" and "Expert" join two numbers, in either order.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "patterns/pair_rules.h"

namespace orbisk {
namespace {

using namespace std::string_view_literals;

// Feeds pairs of numbers to IsClassicPair, IsProPair and IsExpertPair and compares each answer
// with the three flags of its table row. Each pair is tried in both argument orders, so a rule
// that depends on which number comes first fails here. No row expects more than one rule to accept
// a pair. A separate test builds 300-character numbers at run time to check positions far into the
// text.
struct PairCase {
  // Ends up in the test's name through the lambda at the foot of the table, so it must be unique
  // and hold only letters, digits and underscores.
  const char* name;
  // Views of string literals. A number holding a NUL needs the sv suffix, because a view made from
  // a plain char pointer stops at the first NUL.
  std::string_view first;
  std::string_view second;
  bool classic;
  bool pro;
  bool expert;
};

class PairRulesTest : public ::testing::TestWithParam<PairCase> {};

TEST_P(PairRulesTest, EachRuleGivesItsResultWhicheverNumberComesFirst) {
  const auto& c = GetParam();
  EXPECT_EQ(IsClassicPair(c.first, c.second), c.classic);
  EXPECT_EQ(IsClassicPair(c.second, c.first), c.classic);
  EXPECT_EQ(IsProPair(c.first, c.second), c.pro);
  EXPECT_EQ(IsProPair(c.second, c.first), c.pro);
  EXPECT_EQ(IsExpertPair(c.first, c.second), c.expert);
  EXPECT_EQ(IsExpertPair(c.second, c.first), c.expert);
}

// A row's flags read classic, pro, expert: F, T, F means that only IsProPair accepts the pair.
constexpr bool T = true;
constexpr bool F = false;

// 1234500 and 1234509 differ in one place, so they are classic and not pro, while 1234500 and
// 1234599 end in runs of two and are pro. Literals are split after \0 because "\045" would be read
// as one octal escape.
INSTANTIATE_TEST_SUITE_P(
    Numbers, PairRulesTest,
    ::testing::Values(PairCase{"identical", "123456", "123456", T, F, F},
                      PairCase{"different_lengths", "123456", "1234567", F, F, F},
                      PairCase{"first_position_differs", "123456", "223456", T, F, F},
                      PairCase{"last_position_differs", "1234500", "1234509", T, F, F},
                      PairCase{"adjacent_swap", "123456", "123465", F, F, T},
                      PairCase{"distant_swap", "153426", "123456", F, F, T},
                      PairCase{"first_and_last_swapped", "923451", "123459", F, F, T},
                      PairCase{"two_differences_not_a_swap", "123456", "124556", F, F, F},
                      PairCase{"half_a_swap", "123456", "133456", T, F, F},
                      PairCase{"two_swaps", "123456", "132465", F, F, F},
                      PairCase{"swap_plus_another_difference", "1234567", "2134568", F, F, F},
                      PairCase{"runs_after_a_shared_beginning", "1234500", "1234599", F, T, F},
                      PairCase{"runs_where_one_number_runs_on", "1234555", "1234566", F, T, F},
                      PairCase{"runs_of_four", "5550000", "5551111", F, T, F},
                      PairCase{"runs_with_nothing_shared", "111111", "222222", F, T, F},
                      PairCase{"run_then_not_a_run", "1234567", "1234588", F, F, F},
                      PairCase{"differing_stretch_not_at_the_end", "1200456", "1299456", F, F, F},
                      PairCase{"two_long_swap", "12", "21", F, F, T},
                      PairCase{"two_long_runs", "11", "22", F, T, F},
                      PairCase{"single_characters", "1", "2", T, F, F},
                      PairCase{"empty_numbers", "", "", T, F, F},
                      PairCase{"windows_1251_swap", "\xE0\xFF\xC0\xDF"sv, "\xDF\xFF\xC0\xE0"sv, F,
                               F, T},
                      PairCase{"windows_1251_runs", "12\xE0\xE0"sv, "12\xFF\xFF"sv, F, T, F},
                      PairCase{"nul_byte_differs",
                               "12\0"
                               "45"sv,
                               "12345", T, F, F},
                      PairCase{"nul_byte_swapped",
                               "12\0"
                               "45"sv,
                               "124\0"
                               "5"sv,
                               F, F, T},
                      PairCase{"nul_byte_runs", "123\0\0"sv, "12377", F, T, F}),
    [](const ::testing::TestParamInfo<PairCase>& row) { return std::string(row.param.name); });

// Numbers are compared whole: a difference past position 255 still counts.
TEST(PairRulesLongNumbersTest, DifferencesBeyondPosition255Count) {
  const std::string base(300, '7');
  std::string one_changed = base;
  one_changed[280] = '8';
  // Differs from base at 20 and 280. A comparison that stopped at 255 would see just the first and
  // wrongly accept the pair as classic.
  std::string two_changed = one_changed;
  two_changed[20] = '8';
  std::string swapped = one_changed;
  // Moves the '8' from 280 to 10, so one_changed and swapped differ by one exchange across
  // position 255.
  std::swap(swapped[280], swapped[10]);
  EXPECT_TRUE(IsClassicPair(base, one_changed));
  EXPECT_FALSE(IsClassicPair(base, two_changed));
  EXPECT_TRUE(IsExpertPair(one_changed, swapped));
  EXPECT_FALSE(IsExpertPair(base, one_changed));

  std::string runs = base.substr(0, 260) + std::string(40, '1');
  std::string other_runs = base.substr(0, 260) + std::string(40, '2');
  EXPECT_TRUE(IsProPair(runs, other_runs));
  // Breaks the run of twos at its very last character, which alone must turn the answer to false.
  other_runs[299] = '3';
  EXPECT_FALSE(IsProPair(runs, other_runs));
}

}  // namespace
}  // namespace orbisk
