// The rating: what a number's digits are worth to a buyer, as a score and a price class.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "patterns/rating_table.h"

namespace orbisk {

struct Rating {
  std::uint16_t score = 0;  // in tenths of a point, 0 to kMaxScore
  RatingClass grade = RatingClass::Ordinary;
  // The best pattern of each family the number shows, the best first, then RatingReason::None;
  // RatingReason::NotDigits alone for a number with any byte that is not a digit.
  std::array<RatingReason, kRatingFamilies> reasons{};
  std::uint8_t length_bonus = 0;  // points for a short number, already in the score
};

// Rates the number part by the rule of rating_table.h. Any bytes, any length, in time linear in
// the length; never throws.
Rating RateNumber(std::string_view number);

// The class of a score in tenths.
RatingClass ClassOfScore(std::uint16_t score);

// Why the number got its rating, in a few Russian words (UTF-8): its patterns, best first, and
// its length when that counted; "без узора" when nothing did.
std::string RatingWhy(const Rating& rating, std::string_view number);

// The score as text with a "." decimal point: "85.0", "100.0".
std::string ScoreText(std::uint16_t score);

}  // namespace orbisk
