// good.txt and bad.txt written as the list loads, a chunk's bytes of each at a time.
#pragma once

#include <string_view>

#include "engine/files/result_set.h"
#include "engine/run_state.h"

namespace orbisk {

// The result files of a run of one single-number test, written on the loading thread as each
// chunk of the list is taken, so that the disk starts on them while the rest of the list loads
// instead of after it. Made before the list loads; the scan that follows only reads the verdicts
// back, and then finishes these files (FinishWithPauses).
class LoadingWriters {
 public:
  // Made in state.ResultDir.
  explicit LoadingWriters(const RunState& state);

  // The next chunk of the list judged: its entries found and the others, each followed by CR LF.
  void WriteChunk(std::string_view good, std::string_view bad);
  ResultSet& Files() { return files_; }

 private:
  ResultSet files_;
};

}  // namespace orbisk
