// The rating: the patterns found, then the score and the class they give.
#include "patterns/rating.h"

#include <algorithm>
#include <array>
#include <bit>

#include "patterns/rating_patterns.h"

namespace orbisk {
namespace {

// The strict variants of the window's categories select a number with any of these.
constexpr std::uint64_t kStrictPatterns = [] {
  PatternFlags strict;
  for (const RatingReason reason :
       {RatingReason::AllSame, RatingReason::Run7, RatingReason::Run6, RatingReason::Run5,
        RatingReason::TwoDigits, RatingReason::BestMirror, RatingReason::FullLadder,
        RatingReason::FullLadderRepeats})
    strict.Add(reason);
  return strict.Bits();
}();

// The flags of each family's patterns, by RatingFamily.
constexpr auto kFamilyPatterns = [] {
  std::array<std::uint64_t, kRatingFamilies> families{};
  for (const RatingReasonRow& row : kRatingReasonTable) {
    families[static_cast<std::size_t>(row.family)] |= std::uint64_t{1}
                                                      << static_cast<unsigned>(row.reason);
  }
  return families;
}();

// The bonus of a number of each length up to kMaskedDigits; longer ones get none.
constexpr auto kLengthBonus = [] {
  std::array<std::uint8_t, kMaskedDigits + 1> bonus{};
  for (std::size_t digits = 1; digits <= kMaskedDigits; ++digits) {
    for (const RatingLengthRow& row : kRatingLengthTable) {
      if (digits <= row.digits) {
        bonus[digits] = row.bonus;
        break;
      }
    }
  }
  return bonus;
}();

// The class of each score, and the highest score of each class: one tenth below the next
// class's floor.
constexpr auto kClassOfScore = [] {
  std::array<RatingClass, kMaxScore + 1> classes{};
  for (std::size_t score = 0; score <= kMaxScore; ++score) {
    for (const RatingClassRow& row : kRatingClassTable) {
      if (score >= row.floor) {
        classes[score] = row.grade;
        break;
      }
    }
  }
  return classes;
}();
constexpr auto kCeilingOfClass = [] {
  std::array<std::uint16_t, kRatingClasses> ceilings{};
  for (std::size_t grade = 0; grade + 1 < kRatingClasses; ++grade)
    ceilings[grade] = ClassRowOf(static_cast<RatingClass>(grade + 1)).floor - 1;
  ceilings[kRatingClasses - 1] = kMaxScore;
  return ceilings;
}();

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

RatingClass ClassOfScore(std::uint16_t score) {
  return kClassOfScore[std::min<std::uint16_t>(score, kMaxScore)];
}

Rating RateNumber(std::string_view number) {
  Rating rating;
  if (!std::all_of(number.begin(), number.end(), IsDigit)) {
    rating.reasons[0] = RatingReason::NotDigits;
    return rating;
  }
  const PatternFlags found = FindPatterns(number);
  // The best found of each family is its first in the table, which lists each family's patterns
  // from the most points down; then the families' best in order of points, the best first (an
  // insertion sort: there are five at most).
  std::array<const RatingReasonRow*, kRatingFamilies> best{};
  std::size_t families = 0;
  for (const std::uint64_t family : kFamilyPatterns) {
    const std::uint64_t flags = found.Bits() & family;
    if (flags == 0) continue;
    const RatingReasonRow* row = &ReasonRowOf(static_cast<RatingReason>(std::countr_zero(flags)));
    std::size_t k = families++;
    for (; k > 0 && best[k - 1]->points < row->points; --k) best[k] = best[k - 1];
    best[k] = row;
  }
  // The score of a nine-digit number with these patterns: the best pattern sets the class, the
  // other families' patterns lift the number within it.
  unsigned base = 0;
  unsigned extras = 0;
  for (std::size_t k = 0; k < families; ++k) {
    rating.reasons[k] = best[k]->reason;
    if (k == 0) {
      base = 10u * best[k]->points;
    } else {
      extras += best[k]->points;
    }
  }
  const RatingClass by_base = kClassOfScore[base];
  unsigned score = std::min<unsigned>(base + std::min<unsigned>(extras, kMaxExtras),
                                      kCeilingOfClass[static_cast<std::size_t>(by_base)]);
  const bool strict = (found.Bits() & kStrictPatterns) != 0;
  score = strict ? std::max<unsigned>(score, kStrictFloor)
                 : std::min<unsigned>(score, kStrictFloor - 1);
  // A shorter number is rarer. A strict one gets its length's bonus whole; any other the same
  // share of its way up to the strict floor, which it never reaches. Either way the bonus keeps
  // the order of numbers of one length, as a sum with a ceiling would not.
  rating.length_bonus = number.size() <= kMaskedDigits ? kLengthBonus[number.size()] : 0;
  const unsigned bonus = 10u * rating.length_bonus;
  score += strict ? bonus : bonus * (kStrictFloor - score) / kStrictFloor;
  rating.score = static_cast<std::uint16_t>(score);
  rating.grade = kClassOfScore[score];
  return rating;
}

std::string RatingWhy(const Rating& rating, std::string_view number) {
  if (rating.reasons[0] == RatingReason::NotDigits) return std::string(kNotDigitsWhy);
  std::string why;
  for (const RatingReason reason : rating.reasons) {
    if (reason == RatingReason::None) break;
    if (!why.empty()) why += ", ";
    why += ReasonRowOf(reason).why;
  }
  if (rating.length_bonus > 0) {
    for (const RatingLengthRow& row : kRatingLengthTable) {
      if (number.size() <= row.digits) {
        if (!why.empty()) why += ", ";
        why += row.why;
        break;
      }
    }
  }
  return why.empty() ? std::string(kNoPatternWhy) : why;
}

std::string ScoreText(std::uint16_t score) {
  return std::to_string(score / 10) + "." + std::to_string(score % 10);
}

}  // namespace orbisk
