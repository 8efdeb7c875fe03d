// The one place that tells the kinds of runs apart.
#include "engine/run_kind.h"

namespace orbisk {

RunKind RunKindOf(const RunSettings& settings) {
  // An empty combination ends a run before anything is tested, in a search and a generation alike.
  const bool empty_combination =
      settings.category == Category::Combination && settings.combination.empty();
  if (settings.mode == Mode::Generator)
    return empty_combination ? RunKind::EmptyCombinationGeneration : RunKind::Generation;
  // A run of every variant reads neither the category nor the variant.
  if (settings.all_variants) return RunKind::EveryVariant;
  if (settings.category == Category::Pairs) return RunKind::PairSearch;
  if (empty_combination) return RunKind::EmptyCombination;
  if (settings.category == Category::Rating &&
      FindVariant(Category::Rating, settings.variant) != nullptr)
    return RunKind::Rating;
  return RunKind::SingleTest;
}

}  // namespace orbisk
