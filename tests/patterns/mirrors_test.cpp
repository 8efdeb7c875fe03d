// Mirrors: short and long texts, the digit count behind "Best only" and the non-digit its
// conversion names.
#include <gtest/gtest.h>

#include <string>

#include "patterns/digit_value.h"
#include "patterns/mirrors.h"

namespace orbisk {
namespace {

TEST(MirrorsTest, ShortTextsAreMirrorsAndNeverPseudo) {
  EXPECT_TRUE(IsMirror(""));
  EXPECT_TRUE(IsMirror("7"));
  EXPECT_FALSE(IsPseudoMirror(""));
  // Dropping either end leaves one character, which is a mirror by itself.
  EXPECT_TRUE(IsPseudoMirror("12"));
}

TEST(MirrorsTest, LongNumbersAreExaminedWhole) {
  std::string number(300, '1');
  number[10] = '2';
  EXPECT_FALSE(IsMirror(number));
  // Index 289 is the partner of index 10 in 300 characters (299 - 10), so this restores the
  // symmetry.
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
  // The text is a mirror with b in its first half, so conversion is reached and fails there.
  EXPECT_THROW(IsBestMirror("1b2a2b1"), ConversionError);
  // The outer pairs match, but b faces 2 in the middle.
  EXPECT_NO_THROW(IsBestMirror("1ab2a1"));  // no mirror: nothing is converted
}

TEST(MirrorsTest, ConversionMessageShowsCyrillicAsUtf8) {
  try {
    // The 2 is written as \x32 because a hex escape takes in every hex digit after it, so a plain
    // 2 would join \xE0.
    IsBestMirror("1\xE0\x32\xE0\x31");  // а, Windows-1251
    FAIL() << "no conversion error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'а' is not a valid integer value");
  }
}

TEST(MirrorsTest, DigitFrequencyConvertsEveryCharacter) {
  EXPECT_TRUE(HasDigitRepeatedAtLeast("1213", 2));
  EXPECT_FALSE(HasDigitRepeatedAtLeast("1213", 3));
  // The digit 1 has already passed the limit of 2 when x is reached, yet the call must still
  // throw.
  EXPECT_THROW(HasDigitRepeatedAtLeast("111x", 2), ConversionError);
}

}  // namespace
}  // namespace orbisk
