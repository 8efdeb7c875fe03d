// Ladders: which non-digit the full ladder names, non-digits in windows, long numbers, and the
// window search against searching for every window.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "patterns/category_table.h"
#include "patterns/digit_value.h"
#include "patterns/ladders.h"

namespace orbisk {
namespace {

TEST(LaddersTest, FullLadderRaisesAtTheNonDigitTheRisingCheckReaches) {
  try {
    IsFullLadder("12a45");
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.Character(), 'a');
    EXPECT_STREQ(e.what(), "'a' is not a valid integer value");
  }
}

TEST(LaddersTest, FullLadderConvertsEachCharacterBeforeTheOneAheadOfIt) {
  try {
    IsFullLadder("ab123");
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.Character(), 'b');
  }
}

TEST(LaddersTest, FullLadderFallingCheckRaisesOnlyOnceTheRisingCheckGaveUp) {
  try {
    IsFullLadder("21c");
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_EQ(e.Character(), 'c');
  }
}

TEST(LaddersTest, FullLadderRaisesNothingForANonDigitBothChecksStopBefore) {
  EXPECT_NO_THROW(EXPECT_FALSE(IsFullLadder("51a23")));
  EXPECT_NO_THROW(EXPECT_FALSE(IsFullLadder("13579a")));
}

TEST(LaddersTest, NonDigitsOnlyBreakWindows) {
  EXPECT_TRUE(HasLadder("12-345", 3));
  EXPECT_FALSE(HasLadder("12-345", 4));
  EXPECT_FALSE(HasDoubleLadder("1122-33"));
  for (int item = 0; item < 5; ++item) {
    EXPECT_NO_THROW(EXPECT_FALSE(VariantTest(Category::Ladders, item)("12a45"))) << item;
  }
}

TEST(LaddersTest, FullLadderOfEmptyOrOneRepeatedCharacterIsFalse) {
  EXPECT_FALSE(IsFullLadder(""));
  EXPECT_FALSE(IsFullLadder("7"));
  EXPECT_FALSE(IsFullLadder("aaaaa"));
}

TEST(LaddersTest, LongNumbersAreExaminedWhole) {
  const std::string ones(300, '1');
  EXPECT_TRUE(IsFullLadder(ones + "2"));
  EXPECT_THROW(IsFullLadder(ones + "2a"), ConversionError);
  EXPECT_TRUE(HasLadder(ones + "456789", 6));
  EXPECT_TRUE(HasDoubleLadder(ones + "223344"));
}

// The search looks up one window per position; the plain way searches the number for every window.
bool ContainsAnyWindow(std::string_view text, std::string_view ladder, std::size_t length,
                       std::size_t step) {
  for (std::size_t p = 0; p + length <= ladder.size(); p += step) {
    if (text.find(ladder.substr(p, length)) != std::string_view::npos) return true;
  }
  return false;
}

// A random walk over bytes: mostly repeats and steps of one, so that ladders and double ladders
// turn up often, with a jump to any digit or to a non-digit now and then.
std::string RandomNumber(std::mt19937& random) {
  std::string text;
  char c = '5';
  for (std::size_t length = random() % 16; text.size() < length;) {
    switch (random() % 6) {
      case 0:
      case 1:
        break;
      case 2:
        ++c;
        break;
      case 3:
        --c;
        break;
      default:
        c = "0123456789a;"[random() % 12];
    }
    text += c;
  }
  return text;
}

TEST(LaddersTest, WindowSearchesAgreeWithSearchingForEveryWindow) {
  std::mt19937 random(20261216);
  std::size_t ladders = 0;
  std::size_t double_ladders = 0;
  for (int k = 0; k < 20000; ++k) {
    const std::string text = RandomNumber(random);
    for (std::size_t n = 3; n <= 6; ++n) {
      const bool expected =
          ContainsAnyWindow(text, kLadderUp, n, 1) || ContainsAnyWindow(text, kLadderDown, n, 1);
      ASSERT_EQ(HasLadder(text, n), expected) << '"' << text << "\" n=" << n;
      ladders += expected;
    }
    const bool expected = ContainsAnyWindow(text, kDoubleLadderUp, 6, 2) ||
                          ContainsAnyWindow(text, kDoubleLadderDown, 6, 2);
    ASSERT_EQ(HasDoubleLadder(text), expected) << '"' << text << '"';
    double_ladders += expected;
  }
  // Agreement on numbers that hold no ladder would prove nothing.
  EXPECT_GT(ladders, 1000u);
  EXPECT_GT(double_ladders, 100u);
}

}  // namespace
}  // namespace orbisk
