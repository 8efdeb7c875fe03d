// The search stage of a run of every variant: progress, counts and errors, then the files.
#include "engine/every_variant_scan.h"

#include <cstdint>

#include "engine/files/result_names.h"
#include "patterns/variant_verdicts.h"

namespace orbisk {

std::string EveryVariantFileName(Category category, int variant) {
  const CategoryRow& row = CategoryOf(category);
  return VariantFileName(
      row.name, row.takes_typed_text ? "" : row.variants[static_cast<std::size_t>(variant)].name);
}

std::vector<VariantTally> EveryVariantTallies(const RunSettings& settings,
                                              const std::filesystem::path& folder) {
  std::vector<VariantTally> tallies;
  const auto add = [&](Category category, int variant) {
    tallies.push_back({category, variant, folder / EveryVariantFileName(category, variant)});
  };
  for (const SingleNumberVariant& variant : kSingleNumberVariants)
    add(variant.category, variant.index);
  if (!settings.mask.empty()) add(Category::Mask, 0);
  if (!settings.combination.empty()) add(Category::Combination, 0);
  return tallies;
}

bool ScanEveryVariant(RunState& state, ProgressSink& sink, EveryVariantLoad& every,
                      std::vector<VariantTally>& tallies) {
  const std::int64_t interval = 1000 * state.SpeedFactor;
  std::int64_t until_pause = 0;  // entries to the next pause: no division per entry
  for (std::int64_t i = 0; i < state.LoadedCount; ++i) {
    if (!state.Running) return false;
    if (until_pause-- == 0) {
      until_pause = interval - 1;
      sink.SetBarPosition(i);
      sink.SetCounterText(
          std::to_string(every.FoundBefore(static_cast<std::size_t>(i / interval))));
      sink.ProcessMessages();
    }
  }
  for (std::size_t k = 0; k < tallies.size(); ++k) {
    tallies[k].found = every.Found(k);
    state.FoundCount += every.Found(k);
  }
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    if (every.FirstError(k).empty()) continue;
    tallies[k].error = every.FirstError(k);
    every.Files().KeepPrevious(k);
  }
  return FinishWithPauses(every.Files(), state.Running, sink, [&] { every.Files().Complete(); });
}

}  // namespace orbisk
