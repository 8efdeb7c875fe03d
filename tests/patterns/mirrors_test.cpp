#include <gtest/gtest.h>

#include "patterns/category_table.h"
#include "patterns/digit_value.h"
#include "patterns/mirrors.h"

namespace orbisk {
namespace {

struct MirrorCase {
  const char* number;
  bool classic;
  bool best;
  bool pseudo;
};

class MirrorVariantsTest : public ::testing::TestWithParam<MirrorCase> {};

TEST_P(MirrorVariantsTest, EachVariantGivesTheWorkedResult) {
  const auto& c = GetParam();
  EXPECT_EQ(IsMirror(c.number), c.classic);
  EXPECT_EQ(IsBestMirror(c.number), c.best);
  EXPECT_EQ(IsPseudoMirror(c.number), c.pseudo);
  EXPECT_EQ(VariantTest(Category::Mirrors, 0)(c.number), c.classic);
  EXPECT_EQ(VariantTest(Category::Mirrors, 1)(c.number), c.best);
  EXPECT_EQ(VariantTest(Category::Mirrors, 2)(c.number), c.pseudo);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedResults, MirrorVariantsTest,
    ::testing::Values(
        MirrorCase{"12321", true, false, false}, MirrorCase{"11311", true, true, false},
        MirrorCase{"123321", true, false, false}, MirrorCase{"100001", true, true, false},
        MirrorCase{"123454321", true, false, false}, MirrorCase{"121454121", true, false, false},
        MirrorCase{"111454111", true, true, false}, MirrorCase{"1123443211", true, true, false},
        MirrorCase{"91234321", false, false, true}, MirrorCase{"12343219", false, false, true},
        MirrorCase{"12211", false, false, true}, MirrorCase{"12345", false, false, false},
        // the middle of an odd length is compared with nothing
        MirrorCase{"12921", true, false, false},
        // only the first half counts for "Best only"
        MirrorCase{"12221", true, false, false}, MirrorCase{"12211221", true, true, false},
        MirrorCase{"77777", true, true, false},
        // both ends must not be needed
        MirrorCase{"912343218", false, false, false},
        // non-digits only in the second half raise nothing
        MirrorCase{"12a21", true, false, false}));

TEST(MirrorsTest, ShortTextsAreMirrorsAndNeverPseudo) {
  EXPECT_TRUE(IsMirror(""));
  EXPECT_TRUE(IsMirror("7"));
  EXPECT_FALSE(IsPseudoMirror(""));
  EXPECT_TRUE(IsPseudoMirror("12"));
}

TEST(MirrorsTest, LongNumbersAreExaminedWhole) {
  std::string number(300, '1');
  number[10] = '2';
  EXPECT_FALSE(IsMirror(number));
  number[289] = '2';
  EXPECT_TRUE(IsMirror(number));
}

TEST(MirrorsTest, BestMirrorRaisesForTheFirstNonDigitOfItsFirstHalf) {
  try {
    IsBestMirror("1a2a1");
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'a' is not a valid integer value");
    EXPECT_EQ(e.Character(), 'a');
  }
  EXPECT_THROW(IsBestMirror("1b2a2b1"), ConversionError);
  EXPECT_NO_THROW(IsBestMirror("1ab2a1"));  // no mirror: nothing is converted
}

TEST(MirrorsTest, ConversionMessageShowsCyrillicAsUtf8) {
  try {
    IsBestMirror("1\xE0\x32\xE0\x31");  // а, Windows-1251
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'а' is not a valid integer value");
  }
}

TEST(MirrorsTest, DigitFrequencyConvertsEveryCharacter) {
  EXPECT_TRUE(HasDigitRepeatedAtLeast("1213", 2));
  EXPECT_FALSE(HasDigitRepeatedAtLeast("1213", 3));
  EXPECT_THROW(HasDigitRepeatedAtLeast("111x", 2), ConversionError);
}

TEST(MirrorsTest, IndexOutsideTheTableTestsNothing) {
  EXPECT_EQ(VariantTest(Category::Mirrors, 3), nullptr);
  EXPECT_EQ(VariantTest(Category::Mirrors, -1), nullptr);
}

}  // namespace
}  // namespace orbisk
