// What lives from the window's creation to the program's end: the run lists, the folders, the flag.
#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/matches.h"
#include "engine/number_list.h"

namespace orbisk {

struct RunState {
  NumberList List;                  // `Numbers` and `Tails`; after a streamed load, those found
  Matches GoodList;                 // what the result list shows (see Matches)
  std::filesystem::path ResultDir;  // where the result files go (DefaultResultDir, or the user's)
  bool Running = false;             // cleared by Stop; read by the run at its progress points
  int SpeedFactor = 1;              // 1 for "Normal", 10 for "Fast"
  std::int64_t LoadedCount = 0;
  std::int64_t FoundCount = 0;
};

// Sets the Result folder, beside the program's file or the user's own (DefaultResultDir), and asks
// for it; a folder that cannot be made is not reported here, a run that writes there reports it.
void InitRunState(RunState& state, const std::filesystem::path& program_file);

// Stop: clears the run flag and nothing else.
inline void StopRun(RunState& state) {
  state.Running = false;
}

}  // namespace orbisk
