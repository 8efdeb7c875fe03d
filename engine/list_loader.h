// The loading stage of a run: the list file into `Numbers` and `Tails`, or streamed past a test.
#pragma once

#include <filesystem>

#include "engine/every_variant_load.h"
#include "engine/load_end.h"
#include "engine/load_verdicts.h"
#include "engine/loading_writers.h"
#include "engine/progress_sink.h"
#include "engine/run_state.h"

namespace orbisk {

// Reads the list file into state.List, counting accepted lines in state.LoadedCount and
// processing messages every 10 × SpeedFactor accepted ones. Where those progress points do not
// come, messages are also processed, and Running looked at, after every MiB of the file that
// brought none (short lines, one enormous line) and every 20 ms of a read that keeps loading
// waiting (a slow disk, a pipe). A line ends at LF; every CR is dropped; a Ctrl+Z (byte 26) ends
// the text. Given `verdicts`, the list streams (StreamList): its chunks are judged as they are
// read, given `writers` too written to the result files in list order, and dropped then, so that
// state.List ends up holding the entries judged a match, in list order, and what the loading holds
// at any one time is a few chunks of the file and the longest line. Throws
// FileError when the file exists but cannot be read, and std::bad_alloc when what it keeps does not
// fit in memory.
LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                       ListSource source = ListSource::File, LoadVerdicts* verdicts = nullptr,
                       LoadingWriters* writers = nullptr);
// The same, streamed past every single-number variant at once, each entry judged by all of them
// and written to the file of each that takes it (see EveryVariantLoad); state.List ends up empty.
LoadEnd LoadNumberList(RunState& state, const std::filesystem::path& file, ProgressSink& sink,
                       ListSource source, EveryVariantLoad& every);

}  // namespace orbisk
