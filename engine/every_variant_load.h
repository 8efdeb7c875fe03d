// A run of every variant judged and written while its list streams.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chunk_bytes.h"
#include "engine/files/result_set.h"
#include "engine/run_settings.h"
#include "engine/streamed_load.h"
#include "engine/variant_tally.h"
#include "patterns/mask.h"
#include "patterns/variant_verdicts.h"

namespace orbisk {

// Each entry judged by every single-number variant, and by the mask and the combination when they
// are not empty, chunk by chunk while the list streams, and written to the file of each variant
// that takes it as a run of that variant alone writes good.txt. Of the list it keeps the count
// found before every `progress_interval`-th entry, for the scan to show its progress from.
class EveryVariantLoad : public ChunkJudge {
 public:
  // `tallies` gives the variants in order, each with its file; they are made here.
  EveryVariantLoad(const RunSettings& settings, const std::vector<VariantTally>& tallies,
                   std::int64_t progress_interval);

  void MakeSlots(std::size_t slots, std::size_t chunk_bytes) override;
  void Judge(std::size_t slot, const ChunkText& chunk, std::vector<std::uint64_t>& ends) override;
  void Take(std::size_t slot, std::size_t first) override;

  // How many entries all the variants together took before entry k × progress_interval.
  std::int64_t FoundBefore(std::size_t k) const { return found_before_[k]; }
  // How many entries variant k took.
  std::int64_t Found(std::size_t k) const { return found_[k]; }
  // The first conversion error in list order of single-number variant k, or an empty text.
  const std::string& FirstError(std::size_t k) const { return first_errors_[k]; }
  ResultSet& Files() { return files_; }

 private:
  // What a chunk gave each variant.
  struct Judged {
    std::vector<ChunkBytes> lines;           // the entries each variant took
    std::vector<std::int64_t> found;         // how many
    std::vector<std::uint32_t> found_after;  // all the variants' takes up to each entry, itself in
    std::vector<std::string> first_errors;   // each single-number variant's first, or ""
    std::string scratch;
  };

  VariantBits JudgeOneByOne(std::string_view number, Judged& judged) const;

  const std::size_t variants_;
  const std::int64_t interval_;
  const CompiledMask mask_;
  const std::string combination_;
  const bool with_mask_;
  const bool with_combination_;
  ResultSet files_;
  std::vector<Judged> judged_;
  std::vector<std::int64_t> found_;
  std::vector<std::int64_t> found_before_;
  std::int64_t total_ = 0;
  std::vector<std::string> first_errors_;
};

}  // namespace orbisk
