// The loading stage of a run: the list file into `Numbers` and `Tails`.
#pragma once

#include <filesystem>

#include "progress_sink.h"
#include "run_state.h"

namespace orbisk {

enum class LoadEnd { Completed, NoSuchFile, Stopped };

// Reads the list file whole into state.List, counting accepted lines in state.LoadedCount and
// processing messages every 10 × SpeedFactor accepted ones. A line ends at LF; every CR is dropped;
// a Ctrl+Z (byte 26) ends the text. Throws FileError when the file exists but cannot be read, and
// std::bad_alloc when it does not fit in memory.
LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink);

}  // namespace orbisk
