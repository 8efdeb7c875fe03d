// What a run does, decided once from its settings.
#pragma once

#include "engine/run_settings.h"

namespace orbisk {

enum class RunKind {
  // Search mode: the list is loaded, then
  PairSearch,        // its pairs are searched
  EveryVariant,      // each number is judged by every single-number variant, each into its file
  Rating,            // each number is rated by a class of the rating's table, the best first
  SingleTest,        // each number is judged by one test (a drop-down item, the mask or the
                     // combination) while it loads; a drop-down index outside its table tests none
  EmptyCombination,  // nothing is tested: the combination is empty
  // Generator mode: the range is read, then
  Generation,                  // each number of it is judged by the chosen test, if any
  EmptyCombinationGeneration,  // nothing is tested: the combination is empty
};

RunKind RunKindOf(const RunSettings& settings);

}  // namespace orbisk
