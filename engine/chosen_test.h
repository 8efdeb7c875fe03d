// The single-number test a run's settings pick: a drop-down item, the mask or the combination.
#pragma once

#include <string_view>

#include "engine/run_settings.h"
#include "patterns/category_table.h"
#include "patterns/combination.h"
#include "patterns/mask.h"
#include "patterns/rating.h"

namespace orbisk {

// Looks the picked test up once and gives back use(test), `test` being a callable of one number
// part that the caller then calls for every number; or none() when the settings pick no test (a
// drop-down index outside the table, or pairs, which are no test of one number), and such a run
// tests nothing. A rating picks the numbers of its class or better, for a run that keeps the order
// it found them in (Generator mode). The mask is compiled here, once.
template <class Use, class None>
decltype(auto) WithChosenTest(const RunSettings& settings, Use&& use, None&& none) {
  switch (settings.category) {
    case Category::Mask: {
      const CompiledMask mask = CompileMask(settings.mask);
      return use([&mask](std::string_view number) { return MatchesMask(mask, number); });
    }
    case Category::Combination: {
      const std::string_view combination = settings.combination;
      return use([combination](std::string_view number) {
        return ContainsCombination(number, combination);
      });
    }
    case Category::Rating: {
      const VariantRow* row = FindVariant(Category::Rating, settings.variant);
      if (row == nullptr) return none();
      const RatingClass lowest = std::get<RatingClass>(row->rule);
      return use([lowest](std::string_view number) { return RateNumber(number).grade >= lowest; });
    }
    default: {
      const NumberTest test = VariantTest(settings.category, settings.variant);
      if (test == nullptr) return none();
      return use(test);
    }
  }
}

}  // namespace orbisk
