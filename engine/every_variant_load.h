// A run of every variant judged and written while its list streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/result_set.h"
#include "engine/number_list.h"
#include "engine/run_settings.h"
#include "engine/variant_tally.h"
#include "patterns/mask.h"
#include "patterns/variant_verdicts.h"

namespace orbisk {

// Each entry judged by every single-number variant, and by the mask and the combination when they
// are not empty, as the list loads, and written to the file of each variant that takes it right
// behind, as a run of that variant alone writes good.txt. Of the list it keeps a few bitmap words
// a variant for the entries not yet written, and the count found before every
// `progress_interval`-th entry, for the scan to show its progress from.
class EveryVariantLoad {
 public:
  // `tallies` gives the variants in order, each with its file; they are made here.
  EveryVariantLoad(const RunSettings& settings, const std::vector<VariantTally>& tallies,
                   std::int64_t progress_interval);

  // Judges entry `index` by its number part; entries come in ascending order, each once. Gives
  // false: a run of every variant shows no rows.
  bool Judge(std::size_t index, std::string_view number);
  // The entries before `whole` are loaded whole and judged: those not yet written are written to
  // the files of the variants that took them, from `stretch`, which holds the entries from `base`
  // (a word's start) on. Called with ascending values, each a word's start but the last.
  void WriteUpTo(const NumberList& stretch, std::size_t base, std::size_t whole);

  // How many entries all the variants together took before entry k × progress_interval.
  std::int64_t FoundBefore(std::size_t k) const { return found_before_[k]; }
  // How many entries variant k took.
  std::int64_t Found(std::size_t k) const { return found_[k]; }
  // The first conversion error in list order of single-number variant k, or an empty text.
  const std::string& FirstError(std::size_t k) const { return first_errors_[k]; }
  ResultSet& Files() { return files_; }

 private:
  VariantBits JudgeOneByOne(std::string_view number);

  const std::size_t variants_;
  const std::int64_t interval_;
  const CompiledMask mask_;
  const std::string combination_;
  const bool with_mask_;
  const bool with_combination_;
  ResultSet files_;
  // The verdicts of the entries from `base_` on, a word of 64 entries per variant at a time: word
  // w of variant k at w × variants_ + k.
  std::vector<std::uint64_t> words_;
  std::size_t base_ = 0;
  std::size_t written_ = 0;
  std::vector<std::int64_t> found_;
  std::vector<std::int64_t> found_before_;
  std::int64_t total_ = 0;
  std::vector<std::string> first_errors_;
};

}  // namespace orbisk
