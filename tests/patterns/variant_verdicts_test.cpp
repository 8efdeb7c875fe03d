// The one-pass verdicts against each variant's own test, on every short number and many long ones.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "patterns/variant_verdicts.h"

namespace orbisk {
namespace {

// What the rows' own tests say; a number they cannot judge without a conversion error is skipped
// by the caller (JudgeDigits takes digits only, which never raise one).
VariantBits TableVerdicts(std::string_view number) {
  VariantBits bits = 0;
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    const NumberTest test = std::get<NumberTest>(kSingleNumberVariants[k].row->rule);
    if (test(number)) bits |= VariantBits{1} << k;
  }
  return bits;
}

// Names the variants whose verdicts differ, for a readable failure.
std::string Differing(VariantBits a, VariantBits b) {
  std::string names;
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    if (((a ^ b) >> k & 1) == 0) continue;
    const SingleNumberVariant& variant = kSingleNumberVariants[k];
    names +=
        std::string(CategoryOf(variant.category).name) + "/" + std::string(variant.row->name) + " ";
  }
  return names;
}

void ExpectSameVerdicts(const std::string& number) {
  VariantBits fast = 0;
  ASSERT_TRUE(JudgeDigits(number, fast)) << number;
  const VariantBits table = TableVerdicts(number);
  ASSERT_EQ(fast, table) << number << ": " << Differing(fast, table);
}

TEST(VariantVerdictsTest, AgreeWithEachTestOnEveryNumberOfUpToSixDigits) {
  for (std::size_t length = 2; length <= 6; ++length) {
    std::string number(length, '0');
    while (true) {
      ExpectSameVerdicts(number);
      if (HasFatalFailure()) return;
      std::size_t i = length;
      while (i > 0 && number[i - 1] == '9') number[--i] = '0';
      if (i == 0) break;
      ++number[i - 1];
    }
  }
}

// Longer numbers drawn from few digits, in runs and steps, so that long ladders, runs, blocks and
// mirrors (nine digits among them) come up often.
TEST(VariantVerdictsTest, AgreeWithEachTestOnLongerNumbersFullOfPatterns) {
  std::mt19937 random(14);
  for (int i = 0; i < 300'000; ++i) {
    const std::size_t length = 7 + random() % 14;
    const int digits = 1 + static_cast<int>(random() % 10);
    std::string number;
    char c = static_cast<char>('0' + random() % 10);
    while (number.size() < length) {
      switch (random() % 4) {
        case 0:
          c = static_cast<char>('0' + random() % static_cast<unsigned>(digits));
          break;
        case 1:
          c = c < '9' ? static_cast<char>(c + 1) : '0';
          break;
        case 2:
          c = c > '0' ? static_cast<char>(c - 1) : '9';
          break;
        default:
          break;
      }
      number += c;
    }
    if (number.size() > 9 && random() % 5 == 0) number.resize(9);
    if (random() % 3 == 0) {
      for (std::size_t k = 0; k < number.size() / 2; ++k) number[number.size() - 1 - k] = number[k];
    }
    ExpectSameVerdicts(number);
    if (HasFatalFailure()) return;
  }
}

TEST(VariantVerdictsTest, LeaveAnythingButTwoOrMoreDigitsToTheTests) {
  for (const std::string_view number : {"", "7", "1a2a1", "12321;", " 12321", "1232\xB3"}) {
    VariantBits verdicts = 0;
    EXPECT_FALSE(JudgeDigits(number, verdicts)) << number;
  }
}

}  // namespace
}  // namespace orbisk
