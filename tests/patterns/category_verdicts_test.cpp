// What each item of the single-number drop-downs (mirrors, ladders, digit variety, repeats) makes
// of worked numbers, read through the category table as the run reads it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "patterns/category_table.h"

namespace orbisk {
namespace {

// A number and the verdict of every item of its category's drop-down, in drop-down order:
// mirrors "Classic", "Best only", "Псевдо"; ladders "abc", "abcd", "abcde", "abcdef", "aabbcc",
// "full abc"; variety "XY", "XYZ", "XYZ [Best]", "XYZA", "XYZA [Best]", "XYZAB", "XYZABC";
// repeats "xx", "xxx", "xxxx", "xxxxx", "xxxxxx", "xxyyzz".
struct VerdictCase {
  Category category;
  std::string_view number;
  std::vector<bool> verdicts;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
  *os << CategoryOf(c.category).name << " \"" << c.number << '"';
}

class CategoryVerdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(CategoryVerdicts, EachItemGivesTheWorkedResult) {
  const VerdictCase& c = GetParam();
  const auto items = CategoryOf(c.category).variants;
  ASSERT_EQ(c.verdicts.size(), items.size()) << "a verdict for every item of the drop-down";
  for (std::size_t item = 0; item < items.size(); ++item) {
    const NumberTest test = VariantTest(c.category, static_cast<int>(item));
    ASSERT_NE(test, nullptr) << items[item].name;
    EXPECT_EQ(test(c.number), c.verdicts[item]) << items[item].name;
  }
}

constexpr bool T = true;
constexpr bool F = false;
constexpr Category M = Category::Mirrors;
constexpr Category L = Category::Ladders;
constexpr Category V = Category::Variety;
constexpr Category R = Category::Repeats;

const VerdictCase kVerdictCases[] = {
    // Mirrors
    {M, "12321", {T, F, F}},
    {M, "11311", {T, T, F}},
    {M, "123321", {T, F, F}},
    {M, "100001", {T, T, F}},
    {M, "123454321", {T, F, F}},
    {M, "121454121", {T, F, F}},
    {M, "111454111", {T, T, F}},
    {M, "1123443211", {T, T, F}},
    {M, "91234321", {F, F, T}},
    {M, "12343219", {F, F, T}},
    {M, "12211", {F, F, T}},
    {M, "12345", {F, F, F}},
    // the middle of an odd length is compared with nothing
    {M, "12921", {T, F, F}},
    // only the first half counts for "Best only"
    {M, "12221", {T, F, F}},
    {M, "12211221", {T, T, F}},
    {M, "77777", {T, T, F}},
    // both ends must not be needed
    {M, "912343218", {F, F, F}},
    // non-digits only in the second half raise nothing
    {M, "12a21", {T, F, F}},
    // Ladders
    {L, "12345", {T, T, T, F, F, T}},
    {L, "98765", {T, T, T, F, F, T}},
    {L, "1234567", {T, T, T, T, F, T}},
    {L, "5551237", {T, F, F, F, F, F}},
    // 0 is in no window, and 9 to 0 is no step of the full ladder
    {L, "7890123", {T, F, F, F, F, F}},
    {L, "8901234", {T, T, F, F, F, F}},
    {L, "5112233", {F, F, F, F, T, F}},
    {L, "5998877", {F, F, F, F, T, F}},
    // double-ladder windows start on a pair
    {L, "5122334", {F, F, F, F, F, F}},
    {L, "11223344", {F, F, F, F, T, T}},
    // the full ladder counts 0 like any digit
    {L, "0011223", {F, F, F, F, F, T}},
    {L, "3332100", {T, F, F, F, F, T}},
    {L, "55566666", {F, F, F, F, F, T}},
    {L, "77777", {F, F, F, F, F, F}},
    {L, "12121", {F, F, F, F, F, F}},
    {L, "987654321", {T, T, T, T, F, T}},
    // the last windows of both double ladders
    {L, "5332211", {F, F, F, F, T, F}},
    {L, "7788999", {F, F, F, F, T, T}},
    // Variety
    {V, "1212121", {T, F, F, F, F, F, F}},
    {V, "11122", {T, F, F, F, F, F, F}},
    {V, "1111111", {F, F, F, F, F, F, F}},
    {V, "1234567", {F, F, F, F, F, F, F}},
    {V, "1020304", {F, F, F, F, F, T, F}},
    {V, "9876543210", {F, F, F, F, F, F, F}},
    {V, "120120", {F, T, F, F, F, F, F}},
    {V, "654321", {F, F, F, F, F, F, T}},
    // other bytes are not counted
    {V, "12a12", {T, F, F, F, F, F, F}},
    {V, "", {F, F, F, F, F, F, F}},
    // "[Best]": each digit in one unbroken block
    {V, "1112233", {F, T, T, F, F, F, F}},
    {V, "5556667", {F, T, T, F, F, F, F}},
    {V, "1122311", {F, T, F, F, F, F, F}},
    {V, "12a33", {F, T, F, F, F, F, F}},
    {V, "1122334", {F, F, F, T, T, F, F}},
    {V, "0009999877", {F, F, F, T, T, F, F}},
    {V, "1122343", {F, F, F, T, F, F, F}},
    {V, "11223344\xE0", {F, F, F, T, F, F, F}},
    // "[Best]" still wants the exact count
    {V, "1122", {T, F, F, F, F, F, F}},
    {V, "11223", {F, T, T, F, F, F, F}},
    {V, "11223344556", {F, F, F, F, F, F, T}},
    // Repeats
    {R, "1123456", {T, F, F, F, F, F}},
    {R, "5550123", {T, T, F, F, F, F}},
    {R, "1000000", {T, T, T, T, T, F}},
    {R, "1299999", {T, T, T, T, F, F}},
    {R, "1212121", {F, F, F, F, F, F}},
    {R, "112233", {T, F, F, F, F, T}},
    {R, "111111", {T, T, T, T, T, T}},
    {R, "11223344", {T, F, F, F, F, T}},
    // one digit may form several runs
    {R, "112211", {T, F, F, F, F, T}},
    {R, "1122334", {T, F, F, F, F, F}},
    {R, "1223344", {T, F, F, F, F, F}},
    {R, "11211", {T, F, F, F, F, F}},
    // other bytes make no run for "xx" but count for "xxyyzz"
    {R, "aa123", {F, F, F, F, F, F}},
    {R, "aabb11", {T, F, F, F, F, T}},
    {R, "11", {T, F, F, F, F, T}},
    {R, "1", {F, F, F, F, F, F}},
    {R, "", {F, F, F, F, F, F}},
};

INSTANTIATE_TEST_SUITE_P(WorkedNumbers, CategoryVerdicts, ::testing::ValuesIn(kVerdictCases),
                         [](const auto& row) {
                           return std::string(CategoryOf(row.param.category).name) + "_" +
                                  std::to_string(row.index);
                         });

// An index the drop-down does not have selects nothing, on either side of it.
TEST(CategoryVerdictsTest, IndexOutsideTheDropDownTestsNothing) {
  const struct {
    Category category;
    int items;
  } drop_downs[] = {{M, 3}, {L, 6}, {V, 7}, {R, 6}};
  for (const auto& d : drop_downs) {
    const std::string_view name = CategoryOf(d.category).name;
    EXPECT_NE(VariantTest(d.category, d.items - 1), nullptr) << name;
    EXPECT_EQ(VariantTest(d.category, d.items), nullptr) << name;
    EXPECT_EQ(VariantTest(d.category, -1), nullptr) << name;
  }
}

}  // namespace
}  // namespace orbisk
