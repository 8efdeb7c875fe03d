// The chunks of a streamed list judged by one single-number test.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/chunk_bytes.h"
#include "engine/load_verdicts.h"
#include "engine/loading_writers.h"
#include "engine/run_state.h"
#include "engine/streamed_load.h"

namespace orbisk {

// Each chunk's entries judged by the test of `verdicts`, each copied with CR LF to the bytes of
// good.txt or bad.txt of its chunk. Taken, a chunk's verdicts join `verdicts`, the entries it found
// join state.List, and its bytes go to `writers` when there are result files.
class TestChunks : public ChunkJudge {
 public:
  TestChunks(RunState& state, LoadVerdicts& verdicts, LoadingWriters* writers)
      : state_(state), verdicts_(verdicts), writers_(writers) {}

  void MakeSlots(std::size_t slots, std::size_t chunk_bytes) override;
  void Judge(std::size_t slot, const ChunkText& chunk, std::vector<std::uint64_t>& ends) override;
  void Take(std::size_t slot, std::size_t first) override;

 private:
  struct Judged {
    ChunkBytes good;
    ChunkBytes bad;
    std::vector<std::size_t> good_starts;  // where each entry found starts in `good`
    std::vector<std::uint64_t> bits;       // the verdicts, bit k for entry k of the chunk
    std::size_t entries = 0;
    std::exception_ptr failure;  // what the test threw, at entry `failed_at` of the chunk
    std::size_t failed_at = 0;
    std::string scratch;
  };

  RunState& state_;
  LoadVerdicts& verdicts_;
  LoadingWriters* const writers_;
  std::vector<Judged> judged_;
};

}  // namespace orbisk
