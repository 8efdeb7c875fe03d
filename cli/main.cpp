// orbisk-cli: one run of the sorter from the command line, through the same engine as the window.
#include <csignal>
#include <cstdio>
#include <system_error>

#include "console_sink.h"
#include "console_text.h"
#include "options.h"
#include "program_args.h"
#include "program_file.h"
#include "run_search.h"
#include "stop_signals.h"

namespace {

enum ExitStatus { kOk = 0, kUsage = 2, kNoSuchFile = 3, kConversion = 4, kFileError = 5 };

int ExitStatusOf(const orbisk::RunOutcome& outcome) {
  switch (outcome.end) {
    case orbisk::RunEnd::Completed:
    case orbisk::RunEnd::EmptyCombination:
      return kOk;
    case orbisk::RunEnd::NoSuchFile:
      return kNoSuchFile;
    case orbisk::RunEnd::BadRange:
      return kUsage;
    case orbisk::RunEnd::Stopped:
      return 128 + orbisk::StopSignal();
    case orbisk::RunEnd::Failed:
      break;
  }
  return outcome.error == orbisk::RunError::Conversion ? kConversion : kFileError;
}

}  // namespace

int main(int argc, char** argv) {
  orbisk::UseBinaryStreams();
  const orbisk::ProgramArgs args(argc, argv);
  auto parsed = orbisk::ParseOptions(args.argc(), args.argv());
  if (auto* error = std::get_if<std::string>(&parsed)) {
    orbisk::WriteText(stderr, "orbisk-cli: " + *error + "\n" + orbisk::UsageText());
    return kUsage;
  }
  auto& options = std::get<orbisk::CliOptions>(parsed);

  orbisk::RunState state;
  if (options.out_dir.empty()) {
    orbisk::InitRunState(state, orbisk::ProgramFile(args.argv()[0]));
  } else {
    // Nothing is made beside the program when the results go elsewhere.
    state.ResultDir = options.out_dir;
    std::error_code ignored;
    std::filesystem::create_directory(state.ResultDir, ignored);
  }

  orbisk::ConsoleSink sink(state, options.rows);
  orbisk::StopOnSignals();
#if defined(SIGXFSZ)
  // Past a file size limit, writing should fail with a message, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const auto outcome = orbisk::RunSearch(state, options.settings, sink);
  if (outcome.end == orbisk::RunEnd::Failed) sink.PrintLine(outcome.message);
  if (const std::error_code rows_error = sink.FinishRows()) {
    sink.PrintLine("Cannot write to standard output: " + rows_error.message());
    if (outcome.end != orbisk::RunEnd::Failed) return kFileError;
  }
  return ExitStatusOf(outcome);
}
