// One run, from Start to its end-of-run steps.
#pragma once

#include <string>
#include <string_view>

#include "progress_sink.h"
#include "run_errors.h"
#include "run_settings.h"
#include "run_state.h"

namespace orbisk {

// BadRange: Generator mode was given no usable range; the status text says why.
enum class RunEnd { Completed, NoSuchFile, Stopped, EmptyCombination, BadRange, Failed };

struct RunOutcome {
  RunEnd end = RunEnd::Completed;
  RunError error = RunError::None;
  std::string message;  // UTF-8, for the user, when the run failed
};

// Empties the previous results, locks the options, loads the list, applies the category, writes
// good.txt and bad.txt (single-number categories only), shows the matches and frees the options.
// Every way out, an error included, passes through the end-of-run steps: the lists are emptied,
// Running is cleared and the options are freed before RunSearch returns.
RunOutcome RunSearch(RunState& state, const RunSettings& settings, ProgressSink& sink);

// The status text a window shows once an error ended a run: short, beside the full message, and
// never one that reads as a success.
std::string_view FailureStatusText(RunError error);

}  // namespace orbisk
