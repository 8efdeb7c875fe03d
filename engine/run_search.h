// One run, from Start to its end-of-run steps.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/run_errors.h"
#include "engine/progress_sink.h"
#include "engine/run_settings.h"
#include "engine/run_state.h"
#include "engine/variant_tally.h"
#include "patterns/rating_table.h"

namespace orbisk {

// BadRange: Generator mode was given no usable range; the status text says why.
enum class RunEnd { Completed, NoSuchFile, Stopped, EmptyCombination, BadRange, Failed };

struct RunOutcome {
  RunEnd end = RunEnd::Completed;
  RunError error = RunError::None;
  std::string message;           // UTF-8, for the user, when the run failed
  std::filesystem::path file{};  // the file of a file error, or the list file that does not exist
  std::vector<std::filesystem::path> files{};  // the result files put in place, in order
  std::vector<VariantTally> variants{};        // a run of every variant: one row per variant
  // A rating in Search mode that got to its end: the count kept of each class, by RatingClass.
  std::optional<std::array<std::int64_t, kRatingClasses>> classes{};
};

// Empties the previous results, locks the options, loads the list, applies the category, writes
// good.txt and bad.txt (single-number categories only; a run of every variant writes a file per
// variant instead, see ScanEveryVariant), shows the matches and frees the options.
// A run that a Stop ended before its display stage sets kStoppedStatus as its status text.
// Every way out, an error included, passes through the end-of-run steps: the lists are emptied,
// Running is cleared and the options are freed before RunSearch returns.
RunOutcome RunSearch(RunState& state, const RunSettings& settings, ProgressSink& sink);

// The status text a run that a Stop ended leaves: the text set before it read as this run's
// result (a count of an earlier search, the lines loaded).
inline constexpr std::string_view kStoppedStatus = "Остановлено";

// The status text a window shows once an error ended a run: short, beside the full message, and
// never one that reads as a success.
std::string_view FailureStatusText(RunError error);

}  // namespace orbisk
