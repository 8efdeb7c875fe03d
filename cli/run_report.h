// What orbisk-cli tells once a run is over: its exit status, its JSON line, the table of --all.
#pragma once

#include <string>
#include <string_view>

#include "cli/options.h"
#include "engine/run_search.h"
#include "engine/run_state.h"

namespace orbisk {

enum ExitStatus { kOk = 0, kUsage = 2, kNoSuchFile = 3, kConversion = 4, kFileError = 5 };

// The run and what it left, as the report reads them.
struct FinishedRun {
  const CliOptions& options;
  const RunState& state;
  const RunOutcome& outcome;
  std::string_view last_status;  // the run's last status text
  double seconds = 0;            // from the start of the run to its end
};

// The exit status of the run; `stop_signal` is the signal that stopped it, if one did. A run of
// every variant in which a variant met the conversion error ends with kConversion.
int ExitStatusOf(const RunOutcome& outcome, int stop_signal);

// One line of JSON (without its line end) that says what ran and what came of it;
// docs/command-line.md lists its keys.
std::string JsonReport(const FinishedRun& run, int exit_status);

// The table of a run of every variant: each variant's count and file, or why it was not written.
std::string SummaryTable(const RunOutcome& outcome, const RunSettings& settings);

// The status line that names the folder a run wrote its files into, whole (an absolute path).
std::string WrittenIntoText(const RunState& state);

// The message of a list that could not be opened: it does not exist, or it is a folder.
std::string NoSuchListText(const RunOutcome& outcome);

// The messages of the variants a run of every variant did not write, one line each.
std::string VariantErrors(const RunOutcome& outcome);

}  // namespace orbisk
