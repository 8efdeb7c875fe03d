// Every variant judged on the loading thread, each variant's file written right behind.
#include "engine/every_variant_load.h"

#include <bit>

#include "engine/entry_bitmap.h"
#include "engine/result_writers.h"
#include "patterns/combination.h"
#include "patterns/digit_value.h"
#include "patterns/number_test.h"

namespace orbisk {
namespace {

constexpr std::size_t kPerWord = EntryBitmap::kEntriesPerWord;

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

bool EveryVariantLoad::Judge(std::size_t index, std::string_view number) {
  if (static_cast<std::int64_t>(index) % interval_ == 0) found_before_.push_back(total_);
  if (index % kPerWord == 0) words_.resize(words_.size() + variants_);
  std::uint64_t* const words = &words_[(index - base_) / kPerWord * variants_];
  const std::uint64_t bit = EntryBitmap::BitOf(index);
  VariantBits bits = 0;
  if (!JudgeDigits(number, bits)) bits = JudgeOneByOne(number);
  const std::size_t mask_place = kSingleNumberVariants.size();
  const std::size_t combination_place = mask_place + (with_mask_ ? 1 : 0);
  const auto take = [&](std::size_t k) {
    words[k] |= bit;
    ++found_[k];
    ++total_;
  };
  for (; bits != 0; bits &= bits - 1) take(static_cast<std::size_t>(std::countr_zero(bits)));
  if (with_mask_ && MatchesMask(mask_, number)) take(mask_place);
  if (with_combination_ && ContainsCombination(number, combination_)) take(combination_place);
  return false;
}

// The verdicts of the variants on a number that only their own tests can judge; of the errors of
// a variant the first is kept: the one a run of that variant alone fails with.
VariantBits EveryVariantLoad::JudgeOneByOne(std::string_view number) {
  VariantBits bits = 0;
  for (std::size_t k = 0; k < kSingleNumberVariants.size(); ++k) {
    try {
      if (std::get<NumberTest>(kSingleNumberVariants[k].row->rule)(number))
        bits |= VariantBits{1} << k;
    } catch (const ConversionError& e) {
      if (first_errors_[k].empty()) first_errors_[k] = e.what();
    }
  }
  return bits;
}

void EveryVariantLoad::WriteUpTo(const NumberList& stretch, std::size_t base, std::size_t whole) {
  // The stretch dropped the entries before `base`, all of them written.
  if (base != base_) {
    words_.erase(words_.begin(), words_.begin() + static_cast<std::ptrdiff_t>(
                                                      (base - base_) / kPerWord * variants_));
    base_ = base;
  }
  if (whole <= written_) return;
  const std::size_t from = written_ - base_;
  const std::size_t until = whole - base_;
  EntryBitmap taken(until);
  for (std::size_t k = 0; k < variants_; ++k) {
    for (std::size_t first = from; first < until; first += kPerWord)
      taken.StoreWord(first, words_[first / kPerWord * variants_ + k]);
    files_.WriteTo(k, [&](ResultFile& file) {
      WriteEntries(file, stretch, 0, taken, EntriesWith::BitSet, from, until);
    });
  }
  written_ = whole;
}

}  // namespace orbisk
