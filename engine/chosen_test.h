// The single-number test a run's settings pick: a drop-down item, the mask or the combination.
#pragma once

#include <string_view>

#include "combination.h"
#include "mask.h"
#include "run_settings.h"
#include "variants.h"

namespace orbisk {

// False when the category's drop-down index picks no test (pairs included): such a run tests
// nothing. The mask and the combination always pick one.
inline bool PicksATest(const RunSettings& settings) {
  return settings.category == Category::Mask || settings.category == Category::Combination ||
         VariantTest(settings.category, settings.Variant) != nullptr;
}

// An empty combination ends a run before anything is tested, in a search and a generation alike.
inline bool IsEmptyCombination(const RunSettings& settings) {
  return settings.category == Category::Combination && settings.Combination.empty();
}

// Calls use(test) with the picked test as a callable of one number part and gives back its
// result. The mask is compiled here, once. Only for settings that PicksATest accepts.
template <class Use>
decltype(auto) WithChosenTest(const RunSettings& settings, Use&& use) {
  switch (settings.category) {
    case Category::Mask: {
      const CompiledMask mask = CompileMask(settings.Mask);
      return use([&mask](std::string_view number) { return MatchesMask(mask, number); });
    }
    case Category::Combination: {
      const std::string_view combination = settings.Combination;
      return use([combination](std::string_view number) {
        return ContainsCombination(number, combination);
      });
    }
    default:
      return use(VariantTest(settings.category, settings.Variant));
  }
}

}  // namespace orbisk
