// Mask: compiling typed text and matching numbers against it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/mask.h"

namespace orbisk {
namespace {

using Positions = std::vector<std::size_t>;

struct MaskCase {
  const char* mask;  // Windows-1251, as typed
  const char* number;
  bool matches;
};

void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << "mask \"" << c.mask << "\", number \"" << c.number << '"';
}

class MaskMatchTest : public ::testing::TestWithParam<MaskCase> {};

TEST_P(MaskMatchTest, MatchesAsExpected) {
  const auto& c = GetParam();
  EXPECT_EQ(MatchesMask(CompileMask(c.mask), c.number), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, MaskMatchTest,
    ::testing::Values(MaskCase{"xxyyy", "55666", true},
                      // y differs from x and holds one byte
                      MaskCase{"xxyyy", "55555", false}, MaskCase{"xxyyy", "55667", false},
                      // z is compared with y only, so it may equal x
                      MaskCase{"xxyzz", "11211", true}, MaskCase{"xxyzz", "11222", false},
                      // without y, z is compared with x
                      MaskCase{"xxxzz", "11122", true}, MaskCase{"xxxzz", "11111", false},
                      // without x, y has nothing to differ from
                      MaskCase{"yyyyy", "33333", true}, MaskCase{"zzzzz", "33333", true},
                      // a letter may equal a digit of the mask
                      MaskCase{"x1111", "11111", true},
                      // letters compare bytes, not only digits
                      MaskCase{"xxyyy", "aa\xE0\xE0\xE0", true}));

INSTANTIATE_TEST_SUITE_P(
    DigitsAndWildcards, MaskMatchTest,
    ::testing::Values(MaskCase{"123xx", "12355", true}, MaskCase{"123xx", "12399", true},
                      MaskCase{"123xx", "12356", false}, MaskCase{"123xx", "13355", false},
                      MaskCase{"123xx", "123555", false}, MaskCase{"123xx", "1235", false},
                      MaskCase{"123456", "123456", true}, MaskCase{"123456", "123457", false},
                      MaskCase{"1?345", "12345", true}, MaskCase{"1?345", "1a345", true},
                      MaskCase{"1?345", "12346", false},
                      // a "*" in the number is no wildcard
                      MaskCase{"12345", "1234*", false}));

INSTANTIATE_TEST_SUITE_P(
    SeparatorsAndForms, MaskMatchTest,
    ::testing::Values(MaskCase{"123-xx", "12355", true}, MaskCase{"123-xx", "12356", false},
                      MaskCase{"123 xx", "12355", true}, MaskCase{"1 2 3 x-x", "12356", false},
                      MaskCase{"x - 12 - x", "3123", true}, MaskCase{"x - 12 - x", "3124", false},
                      // Latin capitals are lowered to letters
                      MaskCase{"XXXXX", "11111", true}, MaskCase{"XXXXX", "11211", false},
                      MaskCase{"XxYYz", "11223", true}, MaskCase{"XxYYz", "11222", false},
                      // Cyrillic small х, у, з are the same letters as x, y, z
                      MaskCase{"x123\xF5", "51235", true}, MaskCase{"x123\xF5", "51236", false},
                      MaskCase{"\xF5\xF5y\xF3z", "11223", true},
                      MaskCase{"\xF5\xF5y\xF3z", "11222", false},
                      MaskCase{"\xF5\xF5\xF3\xF3\xE7", "11221", true},
                      MaskCase{"\xF5\xF5\xF3\xF3\xE7", "11111", false},
                      // Cyrillic capitals Х, У, З are plain wildcards
                      MaskCase{"\xD5\xD5\xD5\xD5\xD5", "12345", true},
                      MaskCase{"\xD3\xD3\xC7\xC7\xC7", "11111", true},
                      // an empty or separator-only mask matches no loaded number
                      MaskCase{"", "12345", false}, MaskCase{"-", "12345", false},
                      MaskCase{" - -  ", "12345", false}));

TEST(MaskTest, CompilingKeepsPatternAndLetterPositionsWithoutSeparators) {
  const CompiledMask mask = CompileMask("1-Xy \xE7?x\xD5");
  EXPECT_EQ(mask.MaskPattern, "1******");
  EXPECT_EQ(mask.MaskLength, 7u);
  EXPECT_EQ(mask.XPositions, (Positions{2, 6}));
  EXPECT_EQ(mask.YPositions, (Positions{3}));
  EXPECT_EQ(mask.ZPositions, (Positions{4}));
}

TEST(MaskTest, EmptyAndSeparatorOnlyMasksCompileToNothing) {
  for (const char* text : {"", "-", "  --  "}) {
    const CompiledMask mask = CompileMask(text);
    EXPECT_EQ(mask.MaskLength, 0u) << '"' << text << '"';
    EXPECT_TRUE(mask.MaskPattern.empty());
    EXPECT_TRUE(mask.XPositions.empty() && mask.YPositions.empty() && mask.ZPositions.empty());
  }
}

TEST(MaskTest, MoreThanNineOfOneLetterAreAllChecked) {
  const CompiledMask mask = CompileMask("xxxxxxxxxxxy");
  EXPECT_EQ(mask.XPositions.size(), 11u);
  EXPECT_TRUE(MatchesMask(mask, "777777777778"));
  EXPECT_FALSE(MatchesMask(mask, "777777777878"));
  EXPECT_FALSE(MatchesMask(mask, "777777777788"));
}

TEST(MaskTest, MaskOf300CharactersIsKeptWhole) {
  const std::string text = "5" + std::string(298, 'x') + "y";
  const CompiledMask mask = CompileMask(text);
  EXPECT_EQ(mask.MaskLength, 300u);
  ASSERT_EQ(mask.YPositions, (Positions{300}));
  const std::string number = "5" + std::string(298, '3') + "4";
  EXPECT_TRUE(MatchesMask(mask, number));
  std::string late_x = number;
  late_x[280] = '9';
  EXPECT_FALSE(MatchesMask(mask, late_x));
  std::string y_as_x = number;
  y_as_x[299] = '3';
  EXPECT_FALSE(MatchesMask(mask, y_as_x));
}

}  // namespace
}  // namespace orbisk
