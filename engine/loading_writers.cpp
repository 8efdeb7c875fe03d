// The result files written behind the loading.
#include "engine/loading_writers.h"

#include "engine/files/result_names.h"
#include "engine/result_writers.h"

namespace orbisk {

LoadingWriters::LoadingWriters(const RunState& state, const LoadVerdicts& verdicts)
    : verdicts_(verdicts), files_(GoodAndBadFiles(state.ResultDir)) {}

void LoadingWriters::WriteUpTo(const NumberList& stretch, std::size_t base, std::size_t whole) {
  if (whole <= written_) return;
  for (std::size_t k = 0; k < files_.size(); ++k) {
    files_.WriteTo(k, [&](ResultFile& file) {
      WriteEntries(file, stretch, base, verdicts_.Bits(),
                   k == 0 ? EntriesWith::BitSet : EntriesWith::BitClear, written_, whole);
    });
  }
  written_ = whole;
}

}  // namespace orbisk
