// Fuzzes every number test on arbitrary bytes, checking what must hold whatever the number.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "patterns/category_table.h"
#include "patterns/digit_value.h"
#include "patterns/digit_variety.h"
#include "patterns/ladders.h"
#include "patterns/mask.h"
#include "patterns/mirrors.h"
#include "patterns/rating.h"
#include "patterns/repeats.h"
#include "patterns/variant_verdicts.h"

namespace {

// Tests that give digit values may only ever fail with the conversion error.
template <class Test>
void Call(Test test) {
  try {
    test();
  } catch (const orbisk::ConversionError&) {
  }
}

bool DigitsOnly(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string number(reinterpret_cast<const char*>(data), size);
  const std::string reversed(number.rbegin(), number.rend());

  if (orbisk::IsMirror(number) != orbisk::IsMirror(reversed)) std::abort();
  if (orbisk::IsMirror(number) && orbisk::IsPseudoMirror(number)) std::abort();
  const auto distinct = orbisk::CountDistinctDigits(number);
  if (distinct > 10) std::abort();
  // A longer ladder or run holds every shorter one.
  if (orbisk::HasLadder(number, 6) && !orbisk::HasLadder(number, 3)) std::abort();
  if (orbisk::HasRepeatRun(number, 6) && !orbisk::HasRepeatRun(number, 2)) std::abort();

  for (const orbisk::CategoryRow& category : orbisk::kCategoryTable) {
    for (const orbisk::VariantRow& variant : category.variants) {
      if (const auto* test = std::get_if<orbisk::NumberTest>(&variant.rule)) {
        Call([&] { (*test)(number); });
      }
    }
  }
  // The one-pass verdicts of --all are each variant's own, on every number they judge.
  orbisk::VariantBits verdicts = 0;
  if (orbisk::JudgeDigits(number, verdicts)) {
    if (!DigitsOnly(number) || number.size() < 2) std::abort();
    for (std::size_t k = 0; k < orbisk::kSingleNumberVariants.size(); ++k) {
      const auto test = std::get<orbisk::NumberTest>(orbisk::kSingleNumberVariants[k].row->rule);
      if (test(number) != ((verdicts >> k & 1) != 0)) std::abort();
    }
  } else if (DigitsOnly(number) && number.size() >= 2) {
    std::abort();
  }
  Call([&] {
    if (!orbisk::IsFullLadder(number) || number.empty()) return;
    if (!DigitsOnly(number)) std::abort();  // a full ladder converts every character it keeps
  });

  // A rating: its class is its score's; a number of digits only that a strict variant selects
  // scores at least the strict floor, any other number below it; any other byte scores nothing.
  const orbisk::Rating rating = orbisk::RateNumber(number);
  if (rating.score > orbisk::kMaxScore || rating.grade != orbisk::ClassOfScore(rating.score))
    std::abort();
  if (!DigitsOnly(number) &&
      (rating.score != 0 || orbisk::RatingWhy(rating, number) != orbisk::kNotDigitsWhy))
    std::abort();
  if (DigitsOnly(number) && !number.empty()) {
    // One digit throughout is a strict pattern from two digits on, a run of five only from five.
    const bool strict = orbisk::IsBestMirror(number) || orbisk::IsFullLadder(number) ||
                        distinct == 2 || (distinct == 1 && number.size() >= 2) ||
                        orbisk::HasRepeatRun(number, 5);
    if (strict != (rating.score >= orbisk::kStrictFloor)) std::abort();
  }

  // A mask of digits alone matches exactly the number it spells.
  std::string digits;
  std::copy_if(number.begin(), number.end(), std::back_inserter(digits),
               [](char c) { return c >= '0' && c <= '9'; });
  const auto mask = orbisk::CompileMask(digits);
  if (orbisk::MatchesMask(mask, number) != (number == digits)) std::abort();
  return 0;
}
