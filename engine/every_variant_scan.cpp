// Every variant in one scan: one-pass verdicts for plain numbers, the variants' own tests else.
#include "every_variant_scan.h"

#include <bit>
#include <string_view>

#include "combination.h"
#include "digit_value.h"
#include "mask.h"
#include "result_writers.h"
#include "variant_verdicts.h"

namespace orbisk {
namespace {

constexpr VariantBits kEveryVariant =
    static_cast<VariantBits>((std::uint64_t{1} << kSingleNumberVariants.size()) - 1);

// The verdicts of the `live` variants on a number that only their own tests can judge. A variant
// that raises ConversionError leaves `live` with its message in its tally.
VariantBits JudgeOneByOne(std::string_view number, VariantBits& live,
                          std::vector<VariantTally>& tallies, ResultWriters& writers) {
  VariantBits bits = 0;
  for (VariantBits rest = live; rest != 0; rest &= rest - 1) {
    const auto k = static_cast<std::size_t>(std::countr_zero(rest));
    try {
      if (std::get<NumberTest>(kSingleNumberVariants[k].row->rule)(number))
        bits |= VariantBits{1} << k;
    } catch (const ConversionError& e) {
      live &= ~(VariantBits{1} << k);
      tallies[k].error = e.what();
      writers.Leave(k);
    }
  }
  return bits;
}

}  // namespace

std::string EveryVariantFileName(Category category, int variant) {
  const CategoryRow& row = CategoryOf(category);
  if (row.takes_typed_text) return std::string(row.name) + ".txt";
  return std::string(row.name) + "-" +
         std::string(row.variants[static_cast<std::size_t>(variant)].name) + ".txt";
}

bool ScanEveryVariant(RunState& state, const RunSettings& settings, ProgressSink& sink,
                      std::vector<VariantTally>& tallies) {
  const auto entries = static_cast<std::size_t>(state.LoadedCount);
  tallies.clear();
  const auto add = [&](Category category, int variant) {
    tallies.push_back(
        {category, variant, state.ResultDir / EveryVariantFileName(category, variant)});
  };
  for (const SingleNumberVariant& variant : kSingleNumberVariants)
    add(variant.category, variant.index);
  const bool with_mask = !settings.Mask.empty();
  const bool with_combination = !settings.Combination.empty();
  if (with_mask) add(Category::Mask, 0);
  const std::size_t mask_place = tallies.size() - 1;
  if (with_combination) add(Category::Combination, 0);
  const std::size_t combination_place = tallies.size() - 1;

  std::vector<Matches> matches(tallies.size());
  std::vector<ResultWriters::Output> outputs;
  for (std::size_t k = 0; k < tallies.size(); ++k) {
    matches[k].StartScan(entries);
    outputs.push_back({tallies[k].file, &matches[k]});
  }
  ResultWriters writers(state.List, std::move(outputs));
  const CompiledMask mask = CompileMask(settings.Mask);
  const std::string_view combination = settings.Combination;
  const auto put = [&](std::size_t place, std::size_t entry) {
    matches[place].AddEntry(entry);
    ++tallies[place].found;
    ++state.FoundCount;
  };

  VariantBits live = kEveryVariant;
  const std::int64_t interval = 1000 * state.SpeedFactor;
  std::int64_t until_pause = 0;
  for (std::size_t i = 0; i < entries; ++i) {
    if (!state.Running) return false;
    if (until_pause-- == 0) {
      until_pause = interval - 1;
      sink.SetBarPosition(static_cast<std::int64_t>(i));
      sink.SetCounterText(std::to_string(state.FoundCount));
      sink.ProcessMessages();
    }
    const std::string_view number = state.List.Number(i);
    const auto judged = JudgeDigits(number);
    VariantBits bits = judged ? *judged & live : JudgeOneByOne(number, live, tallies, writers);
    for (; bits != 0; bits &= bits - 1) put(static_cast<std::size_t>(std::countr_zero(bits)), i);
    if (with_mask && MatchesMask(mask, number)) put(mask_place, i);
    if (with_combination && ContainsCombination(number, combination)) put(combination_place, i);
    if ((i + 1) % ResultWriters::kPublishStep == 0) writers.Publish(i + 1);
  }
  writers.Finish(entries);
  return true;
}

}  // namespace orbisk
