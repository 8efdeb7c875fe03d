#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include "patterns/category_table.h"
#include "patterns/rating.h"
#include "patterns/rating_patterns.h"

namespace orbisk {
namespace {

struct PublishedCase {
  const char* number;
  RatingClass grade;
  RatingReason best;
};

class PublishedClassTest : public ::testing::TestWithParam<PublishedCase> {};

// Seven-digit numbers in the classes the operators' price lists and "elite number" levels give.
TEST_P(PublishedClassTest, GetsItsClassAndReason) {
  const PublishedCase& c = GetParam();
  const Rating rating = RateNumber(c.number);
  EXPECT_EQ(rating.grade, c.grade) << RatingWhy(rating, c.number);
  EXPECT_EQ(rating.reasons[0], c.best) << RatingWhy(rating, c.number);
}

INSTANTIATE_TEST_SUITE_P(
    OperatorLevels, PublishedClassTest,
    ::testing::Values(
        // level 1 and the top of the price list
        PublishedCase{"1255555", RatingClass::Platinum, RatingReason::Run5},
        PublishedCase{"5777777", RatingClass::Exclusive, RatingReason::Run6},
        PublishedCase{"2223222", RatingClass::Platinum, RatingReason::TwoDigits},
        PublishedCase{"3333555", RatingClass::Platinum, RatingReason::TwoDigits},
        PublishedCase{"5190000", RatingClass::Gold, RatingReason::EndZeros4},
        // level 2
        PublishedCase{"5197777", RatingClass::Gold, RatingReason::End4},
        PublishedCase{"7777519", RatingClass::Gold, RatingReason::Start4},
        PublishedCase{"5619000", RatingClass::Gold, RatingReason::EndZeros3},
        PublishedCase{"3200023", RatingClass::Gold, RatingReason::Mirror},
        PublishedCase{"5111999", RatingClass::Silver, RatingReason::TwoTriples},
        // the price list between the levels
        PublishedCase{"5121212", RatingClass::Gold, RatingReason::EndXyxyxy},
        PublishedCase{"5227799", RatingClass::Gold, RatingReason::EndXxyyzz},
        PublishedCase{"5197799", RatingClass::Silver, RatingReason::EndXxyy},
        PublishedCase{"5197979", RatingClass::Silver, RatingReason::EndXyxy},
        // level 3
        PublishedCase{"2065065", RatingClass::Silver, RatingReason::EndXyzxyz},
        PublishedCase{"5193666", RatingClass::Bronze, RatingReason::End3},
        PublishedCase{"5135113", RatingClass::Silver, RatingReason::ThreeDigits},
        PublishedCase{"2345678", RatingClass::Platinum, RatingReason::FullLadder},
        // nothing a price list names
        PublishedCase{"5193824", RatingClass::Ordinary, RatingReason::None}));

// Each pair: a buyer pays more for the first. Published orders first, then length and strictness.
constexpr std::array<std::array<const char*, 2>, 27> kBetterFirst = {{
    {"1255555", "5190000"},      // five equal above the last four zeros
    {"5190000", "5197777"},      // the last four zeros (level 1) above the last four equal
    {"5197777", "5121212"},      // the last four equal above xy-xy-xy
    {"5197777", "5227799"},      // and above xx-yy-zz
    {"5121212", "5197799"},      // xy-xy-xy above xx-yy
    {"5227799", "5197979"},      // xx-yy-zz above xy-xy
    {"5227799", "5619000"},      // xx-yy-zz above the last three zeros
    {"5197799", "5111999"},      // xx-yy above two triples
    {"5619000", "2065065"},      // the last three zeros above xyz-xyz
    {"5111999", "5193824"},      // two triples above any other number
    {"2065065", "5193824"},      // xyz-xyz above any other number
    {"5111999", "2065065"},      // two triples (level 2) above a repeated triplet (level 3)
    {"3200023", "5193666"},      // a mirror (level 2) above the last three equal (level 3)
    {"7777519", "5193666"},      // the first four equal (level 2) above the last three equal
    {"5619000", "5129944"},      // the last three zeros (level 2) above two pairs (level 3)
    {"52839", "528390"},         // the shorter of two plain numbers
    {"528390", "5283901"},       // and again
    {"123456789", "513840000"},  // a full ladder above any number no strict variant selects
    {"113191311", "123123123"},  // a "Best only" mirror above a repeated block
    {"121121211", "12340000"},   // two different digits above the last four zeros
    {"77777", "52839"},          // the best five-digit numbers above plain ones
    {"77777", "57757"},          // five equal digits above two different ones, also when short
    {"777777", "121212"},        // and six
    {"12321", "51000"},          // a mirror above the last three zeros, also when short
    {"12345", "76655"},          // a ladder above one whose digits repeat, whatever else it shows
    {"123456789", "123345678"},  // and again
    {"513847799", "779951384"},  // xx-yy counts more at the end than at the start
}};

TEST(RatingTest, BuyersOrderIsKept) {
  for (const auto& [better, worse] : kBetterFirst) {
    EXPECT_GT(RateNumber(better).score, RateNumber(worse).score) << better << " > " << worse;
  }
}

// A short number's bonus once lifted every good short number to one top score: 77777 and 57757
// stood together at 100.0, in list order. Among numbers of one length, a best pattern worth 5
// points more than another's (more than the extras can add) must give the higher score.
TEST(RatingTest, ShortNumbersKeepTheOrderOfTheirBestPatterns) {
  for (const int digits : {5, 6}) {
    std::array<std::uint16_t, 101> lowest;
    std::array<std::uint16_t, 101> highest{};
    std::array<bool, 101> seen{};
    lowest.fill(kMaxScore);
    const int first = digits == 5 ? 10000 : 100000;
    for (int value = first; value < 10 * first; ++value) {
      const std::string number = std::to_string(value);
      const Rating rating = RateNumber(number);
      const std::size_t points =
          rating.reasons[0] == RatingReason::None ? 0 : ReasonRowOf(rating.reasons[0]).points;
      seen[points] = true;
      lowest[points] = std::min(lowest[points], rating.score);
      highest[points] = std::max(highest[points], rating.score);
    }
    for (std::size_t better = 0; better <= 100; ++better) {
      for (std::size_t worse = 0; worse + 5 <= better; ++worse) {
        if (!seen[better] || !seen[worse]) continue;
        EXPECT_GT(lowest[better], highest[worse])
            << digits << " digits: a best pattern of " << better << " points against " << worse;
      }
    }
  }
}

TEST(RatingTest, EveryExampleOfTheTableShowsItsPatternFirst) {
  for (const RatingReasonRow& row : kRatingReasonTable) {
    const Rating rating = RateNumber(row.example);
    EXPECT_EQ(rating.reasons[0], row.reason)
        << row.example << ": " << RatingWhy(rating, row.example);
    EXPECT_EQ(row.example.size(), 9u) << row.example;
  }
}

// The strict variants of the window's categories, by their own tests.
bool StrictVariantSelects(std::string_view number) {
  return VariantTest(Category::Mirrors, 1)(number) ||  // Best only
         VariantTest(Category::Ladders, 5)(number) ||  // full abc
         VariantTest(Category::Variety, 0)(number) ||  // XY
         VariantTest(Category::Repeats, 3)(number);    // xxxxx
}

TEST(RatingTest, NoNumberAStrictVariantSelectsStandsBelowOneItDoesNot) {
  std::uint16_t lowest_strict = kMaxScore;
  std::uint16_t highest_other = 0;
  const auto rate = [&](const std::string& number) {
    const std::uint16_t score = RateNumber(number).score;
    if (StrictVariantSelects(number)) {
      lowest_strict = std::min(lowest_strict, score);
    } else {
      highest_other = std::max(highest_other, score);
    }
  };
  for (int value = 10000; value < 1000000; ++value) rate(std::to_string(value));
  std::mt19937_64 random(7);
  for (int length = 7; length <= 12; ++length) {
    std::uniform_int_distribution<int> digit(0, 9);
    for (int k = 0; k < 200000; ++k) {
      std::string number(static_cast<std::size_t>(length), '0');
      // Few different digits make strict patterns common enough to meet.
      const int alphabet = 2 + k % 9;
      for (char& c : number) c = static_cast<char>('0' + digit(random) % alphabet);
      rate(number);
    }
  }
  EXPECT_GT(lowest_strict, highest_other);
}

TEST(RatingTest, EachClassIsSeveralTimesRarerThanTheOneBelow) {
  std::array<std::size_t, kRatingClasses> counts{};
  std::mt19937_64 random(2026);
  std::uniform_int_distribution<std::int64_t> nine_digits(100000000, 999999999);
  constexpr std::size_t kNumbers = 1000000;
  for (std::size_t k = 0; k < kNumbers; ++k)
    ++counts[static_cast<std::size_t>(RateNumber(std::to_string(nine_digits(random))).grade)];
  std::string report;
  for (std::size_t grade = 0; grade < kRatingClasses; ++grade)
    report += std::string(ClassRowOf(static_cast<RatingClass>(grade)).name) + " " +
              std::to_string(counts[grade]) + "; ";
  RecordProperty("classes_of_a_million_nine_digit_numbers", report);
  for (std::size_t grade = 1; grade < kRatingClasses; ++grade)
    EXPECT_LE(3 * counts[grade], counts[grade - 1]) << report;
  const std::size_t top = counts[static_cast<std::size_t>(RatingClass::Exclusive)] +
                          counts[static_cast<std::size_t>(RatingClass::Platinum)];
  EXPECT_LT(top, kNumbers / 500) << report;  // well under 1 %
}

// Short numbers are examined through bit masks, long ones step by step: both must find the same.
TEST(RatingTest, BothWaysOfFindingPatternsAgree) {
  const auto expect_same = [](const std::string& number) {
    ASSERT_EQ(rating_detail::FindPatternsByMasks(number).Bits(),
              rating_detail::FindPatternsStepByStep(number).Bits())
        << number;
  };
  for (int value = 0; value < 1000000; ++value) expect_same(std::to_string(value));
  std::mt19937_64 random(11);
  for (std::size_t length = 1; length <= kMaskedDigits; ++length) {
    for (int k = 0; k < 20000; ++k) {
      std::string number(length, '0');
      const int alphabet = 1 + k % 10;
      const int offset = static_cast<int>(random() % static_cast<unsigned>(11 - alphabet));
      for (char& c : number)
        c = static_cast<char>('0' + offset + static_cast<int>(random() % alphabet));
      expect_same(number);
    }
  }
}

TEST(RatingTest, AnyByteButADigitMakesAnOrdinaryNumberAndSaysSo) {
  using namespace std::string_literals;
  for (const std::string& number : {"12a45"s, "77777 "s, "77\0\x37\x37"s, "７７７７７"s}) {
    const Rating rating = RateNumber(number);
    EXPECT_EQ(rating.grade, RatingClass::Ordinary) << number;
    EXPECT_EQ(rating.score, 0) << number;
    EXPECT_EQ(RatingWhy(rating, number), "не только цифры") << number;
  }
}

TEST(RatingTest, LongNumbersAreRatedWhole) {
  std::string number;
  for (int k = 0; k < 64; ++k) number += "5138472";  // 448 digits
  ASSERT_EQ(number.size(), 448u);
  EXPECT_EQ(RateNumber(number).reasons[0], RatingReason::RepeatedBlock);
  number.back() = '9';
  EXPECT_EQ(RateNumber(number).grade, RatingClass::Ordinary);
  number.replace(200, 5, "00000");
  EXPECT_EQ(RateNumber(number).reasons[0], RatingReason::Run5);
  EXPECT_EQ(RateNumber(number).grade, RatingClass::Platinum);
}

TEST(RatingTest, WhyNamesThePatternsBestFirstAndTheLength) {
  struct Case {
    const char* number;
    const char* why;
    const char* score;
  };
  for (const Case& c : {
           Case{"5193824", "без узора", "0.0"},
           Case{"52839", "до пяти цифр", "40.0"},
           Case{"528390", "шесть цифр", "20.0"},
           Case{"3200023", "зеркало, только три разные цифры, три одинаковые подряд", "73.9"},
           Case{"777777777", "все цифры одинаковые, зеркало с повтором, повтор блока во весь номер",
                "103.9"},
           // 100 points, 3.9 of extras and the five digits' 40 whole: the pattern is strict.
           Case{
               "77777",
               "все цифры одинаковые, зеркало с повтором, повтор блока во весь номер, до пяти цифр",
               "143.9"},
           // 70 points, then half the way from 70 up to 80: the pattern is not strict.
           Case{"12321", "зеркало, до пяти цифр", "75.0"},
           Case{"", "без узора", "0.0"},
       }) {
    const Rating rating = RateNumber(c.number);
    EXPECT_EQ(RatingWhy(rating, c.number), c.why) << c.number;
    EXPECT_EQ(ScoreText(rating.score), c.score) << c.number;
  }
}

}  // namespace
}  // namespace orbisk
