// Every variant judged chunk by chunk, each variant's file written as the chunks are taken.
#include "engine/every_variant_load.h"

#include <bit>

#include "patterns/combination.h"
#include "patterns/digit_value.h"
#include "patterns/number_test.h"

namespace orbisk {
namespace {

std::vector<std::filesystem::path> FilesOf(const std::vector<VariantTally>& tallies) {
  std::vector<std::filesystem::path> files;
  for (const VariantTally& tally : tallies) files.push_back(tally.file);
  return files;
}

}  // namespace

EveryVariantLoad::EveryVariantLoad(const RunSettings& settings,
                                   const std::vector<VariantTally>& tallies,
                                   std::int64_t progress_interval)
    : variants_(tallies.size()),
      interval_(progress_interval),
      mask_(CompileMask(settings.mask)),
      combination_(settings.combination),
      with_mask_(!settings.mask.empty()),
      with_combination_(!settings.combination.empty()),
      files_(FilesOf(tallies)),
      found_(tallies.size()),
      first_errors_(kSingleNumberVariants.size()) {}

void EveryVariantLoad::MakeSlots(std::size_t slots, std::size_t chunk_bytes) {
  judged_.resize(slots);
  for (Judged& judged : judged_) {
    judged.lines.resize(variants_);
    // Most variants take a small part of a list; a chunk that gives one more grows its room.
    for (ChunkBytes& lines : judged.lines) lines.Clear(chunk_bytes / 8);
    judged.found.resize(variants_);
    judged.found_after.reserve(MostEntries(chunk_bytes));
    judged.first_errors.resize(kSingleNumberVariants.size());
  }
}

void EveryVariantLoad::Judge(std::size_t slot, const ChunkText& chunk,
                             std::vector<std::uint64_t>& ends) {
  Judged& judged = judged_[slot];
  for (ChunkBytes& lines : judged.lines) lines.Clear(0);
  std::fill(judged.found.begin(), judged.found.end(), 0);
  judged.found_after.clear();
  for (std::string& error : judged.first_errors) error.clear();
  ends.reserve(MostEntries(chunk.size));
  const std::size_t mask_place = kSingleNumberVariants.size();
  const std::size_t combination_place = mask_place + (with_mask_ ? 1 : 0);
  std::uint32_t takes = 0;
  ForEachEntry(chunk, judged.scratch, [&](std::string_view entry, std::uint64_t end) {
    ends.push_back(end);
    const std::string_view number = NumberPart(entry);
    const auto take = [&](std::size_t k) {
      judged.lines[k].AddLineGrowing(entry);
      ++judged.found[k];
      ++takes;
    };
    VariantBits bits = 0;
    if (!JudgeDigits(number, bits)) bits = JudgeOneByOne(number, judged);
    for (; bits != 0; bits &= bits - 1) take(static_cast<std::size_t>(std::countr_zero(bits)));
    if (with_mask_ && MatchesMask(mask_, number)) take(mask_place);
    if (with_combination_ && ContainsCombination(number, combination_)) take(combination_place);
    judged.found_after.push_back(takes);
  });
}

// The verdicts of the variants on a number that only their own tests can judge; of the errors of
// a variant the first is kept: the one a run of that variant alone fails with.
VariantBits EveryVariantLoad::JudgeOneByOne(std::string_view number, Judged& judged) const {
  VariantBits bits = 0;
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    try {
      if (std::get<NumberTest>(kSingleNumberVariants[k].row->rule)(number))
        bits |= VariantBits{1} << k;
    } catch (const ConversionError& e) {
      if (judged.first_errors[k].empty()) judged.first_errors[k] = e.what();
    }
  }
  return bits;
}

void EveryVariantLoad::Take(std::size_t slot, std::size_t first) {
  const Judged& judged = judged_[slot];
  const std::size_t count = judged.found_after.size();
  const auto interval = static_cast<std::size_t>(interval_);
  for (std::size_t entry = (first + interval - 1) / interval * interval; entry < first + count;
       entry += interval) {
    const std::size_t before = entry - first;
    found_before_.push_back(total_ + (before == 0 ? 0 : judged.found_after[before - 1]));
  }
  if (count != 0) total_ += judged.found_after.back();
  for (std::size_t k = 0; k < variants_; ++k) {
    found_[k] += judged.found[k];
    files_.WriteTo(k, [&](ResultFile& file) { file.AppendLines(judged.lines[k].View()); });
  }
  for (std::size_t k = 0; k < first_errors_.size(); ++k) {
    if (first_errors_[k].empty()) first_errors_[k] = judged.first_errors[k];
  }
}

}  // namespace orbisk
