// The patterns the rating looks for in a number of digits, one flag per RatingReason.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "patterns/rating_table.h"

namespace orbisk {

class PatternFlags {
 public:
  constexpr void Add(RatingReason reason) {
    flags_ |= std::uint64_t{1} << static_cast<unsigned>(reason);
  }
  constexpr bool Has(RatingReason reason) const {
    return (flags_ >> static_cast<unsigned>(reason) & 1) != 0;
  }
  constexpr std::uint64_t Bits() const { return flags_; }
  bool operator==(const PatternFlags&) const = default;

 private:
  std::uint64_t flags_ = 0;
};

// Numbers up to this long are examined through bit masks of their neighbouring digits.
inline constexpr std::size_t kMaskedDigits = 64;

// Every pattern of rating_table.h that `digits` (digits only) shows, in time linear in its length.
PatternFlags FindPatterns(std::string_view digits);

namespace rating_detail {

// The two ways FindPatterns takes, which must agree on every number up to kMaskedDigits long.
PatternFlags FindPatternsStepByStep(std::string_view digits);
PatternFlags FindPatternsByMasks(std::string_view digits);

}  // namespace rating_detail

}  // namespace orbisk
