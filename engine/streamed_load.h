// A list streamed past a run's tests: read on one thread, judged on several, taken in list order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/chunk_lines.h"
#include "engine/load_end.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// What a streamed run does with the chunks of its list. A chunk is judged into one of a few slots,
// on whichever thread is free, and then taken on the loading thread, in list order, where the run's
// state and its result files are.
class ChunkJudge {
 public:
  virtual ~ChunkJudge() = default;
  // Called once, before any chunk is judged: chunks are judged into slots 0 to `slots` - 1, and a
  // slot is to be made ready for a chunk of `chunk_bytes`, so that judging one allocates nothing.
  virtual void MakeSlots(std::size_t slots, std::size_t chunk_bytes) = 0;
  // Judges the entries of `chunk` (ForEachEntry) into `slot`, and adds each one's end to `ends`.
  // One thread at a time for each slot; what it throws fails the run when the chunk is taken.
  virtual void Judge(std::size_t slot, const ChunkText& chunk,
                     std::vector<std::uint64_t>& ends) = 0;
  // The chunk in `slot`, whose first entry is entry `first` of the list, taken whole.
  virtual void Take(std::size_t slot, std::size_t first) = 0;
};

// Loads the list as LoadNumberList does, with the same progress points, pauses, Stops and errors,
// but keeps nothing of it: each chunk goes to `judge`, and state.LoadedCount counts the entries.
LoadEnd StreamList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                   ListSource source, ChunkJudge& judge);

}  // namespace orbisk
