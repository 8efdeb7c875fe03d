// Digit variety: the count of different digits and what each drop-down item makes of it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "patterns/category_table.h"
#include "patterns/digit_variety.h"

namespace orbisk {
namespace {

// Expected results in drop-down order: "XY", "XYZ", "XYZ [Best]", "XYZA", "XYZA [Best]", "XYZAB",
// "XYZABC".
struct VarietyCase {
  const char* number;
  std::size_t distinct;
  std::array<bool, 7> expected;
};

void PrintTo(const VarietyCase& c, std::ostream* os) {
  *os << '"' << c.number << '"';
}

class VarietyVariantsTest : public ::testing::TestWithParam<VarietyCase> {};

TEST_P(VarietyVariantsTest, CountAndEachItem) {
  const auto& c = GetParam();
  EXPECT_EQ(CountDistinctDigits(c.number), c.distinct);
  for (int item = 0; item < 7; ++item) {
    EXPECT_EQ(VariantTest(Category::Variety, item)(c.number), c.expected[item]) << "item " << item;
  }
}

constexpr bool T = true;
constexpr bool F = false;

INSTANTIATE_TEST_SUITE_P(Numbers, VarietyVariantsTest,
                         ::testing::Values(VarietyCase{"1212121", 2, {T, F, F, F, F, F, F}},
                                           VarietyCase{"11122", 2, {T, F, F, F, F, F, F}},
                                           VarietyCase{"1111111", 1, {F, F, F, F, F, F, F}},
                                           VarietyCase{"1234567", 7, {F, F, F, F, F, F, F}},
                                           VarietyCase{"1020304", 5, {F, F, F, F, F, T, F}},
                                           VarietyCase{"9876543210", 10, {F, F, F, F, F, F, F}},
                                           VarietyCase{"120120", 3, {F, T, F, F, F, F, F}},
                                           VarietyCase{"654321", 6, {F, F, F, F, F, F, T}},
                                           // other bytes are not counted
                                           VarietyCase{"12a12", 2, {T, F, F, F, F, F, F}},
                                           VarietyCase{"", 0, {F, F, F, F, F, F, F}},
                                           // "[Best]": each digit in one unbroken block
                                           VarietyCase{"1112233", 3, {F, T, T, F, F, F, F}},
                                           VarietyCase{"5556667", 3, {F, T, T, F, F, F, F}},
                                           VarietyCase{"1122311", 3, {F, T, F, F, F, F, F}},
                                           VarietyCase{"12a33", 3, {F, T, F, F, F, F, F}},
                                           VarietyCase{"1122334", 4, {F, F, F, T, T, F, F}},
                                           VarietyCase{"0009999877", 4, {F, F, F, T, T, F, F}},
                                           VarietyCase{"1122343", 4, {F, F, F, T, F, F, F}},
                                           VarietyCase{"11223344\xE0", 4, {F, F, F, T, F, F, F}},
                                           // "[Best]" still wants the exact count
                                           VarietyCase{"1122", 2, {T, F, F, F, F, F, F}},
                                           VarietyCase{"11223", 3, {F, T, T, F, F, F, F}},
                                           VarietyCase{"11223344556", 6, {F, F, F, F, F, F, T}}));

TEST(DigitVarietyTest, IndexOutsideTheTableTestsNothing) {
  EXPECT_EQ(VariantTest(Category::Variety, 7), nullptr);
  EXPECT_EQ(VariantTest(Category::Variety, -1), nullptr);
}

}  // namespace
}  // namespace orbisk
