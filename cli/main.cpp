// orbisk-cli: one run of the sorter from the command line, through the same engine as the window.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>

#include "cli/console_sink.h"
#include "cli/console_text.h"
#include "cli/help_text.h"
#include "cli/lone_console.h"
#include "cli/options.h"
#include "cli/program_args.h"
#include "cli/run_report.h"
#include "cli/standard_output.h"
#include "cli/stop_signals.h"
#include "cli/utf8_path.h"
#include "engine/files/program_file.h"
#include "engine/files/result_folder.h"
#include "engine/files/run_errors.h"
#include "engine/run_kind.h"
#include "engine/run_search.h"

namespace {

// Closes standard output; a failure there is the program's last message and a file error.
// Otherwise `last_line`, when given, ends standard error, after every row a terminal shows.
int CloseOutput(orbisk::StandardOutput& out, int status, bool failed_already,
                const std::string& last_line = "") {
  if (const std::error_code error = out.Close()) {
    orbisk::WriteText(stderr, "Cannot write to standard output: " + error.message() + "\n");
    if (!failed_already) return orbisk::kFileError;
    return status;
  }
  if (!last_line.empty()) orbisk::WriteText(stderr, last_line + "\n");
  return status;
}

// The program's own file; where the system cannot tell, the one its first argument names.
std::filesystem::path OwnFile(const char* argv0) {
  std::filesystem::path file = orbisk::ProgramFile();
  std::error_code ec;
  return file.empty() ? std::filesystem::absolute(orbisk::Utf8Path(argv0), ec) : file;
}

}  // namespace

int main(int argc, char** argv) {
  orbisk::UseBinaryStreams();
  const orbisk::ProgramArgs args(argc, argv);
  auto parsed = orbisk::ParseOptions(args.argc(), args.argv());
  if (auto* error = std::get_if<std::string>(&parsed)) {
    // Started by a double click (or given a file dropped on it), the program's console window
    // would close before a word could be read.
    const bool own_console = orbisk::ConsoleIsItsOwn();
    if (own_console && args.argc() == 1) {
      orbisk::WriteText(stdout, orbisk::LoneConsoleText());
    } else {
      orbisk::WriteText(stderr,
                        "orbisk-cli: " + *error + "\n" + orbisk::UsageText() +
                            "orbisk-cli --help lists the options, categories and variants.\n");
    }
    if (own_console) orbisk::WaitForEnter();
    return orbisk::kUsage;
  }
  const auto& options = std::get<orbisk::CliOptions>(parsed);
  orbisk::StandardOutput out;
  if (options.action != orbisk::CliAction::Run) {
    out.WriteText(options.action == orbisk::CliAction::Help
                      ? orbisk::HelpText(orbisk::ChooseResultDir(OwnFile(args.argv()[0])))
                      : orbisk::VersionText());
    return CloseOutput(out, orbisk::kOk, false);
  }

  orbisk::RunState state;
  // With --no-files no folder is named or made: the run writes nothing.
  if (options.out_dir.empty() && !options.no_files) {
    orbisk::InitRunState(state, OwnFile(args.argv()[0]));
  } else {
    // Nothing is made beside the program when the results go elsewhere; a run that writes makes
    // the folder named, or says why it cannot.
    state.ResultDir = options.out_dir;
  }

  orbisk::ConsoleSink sink(state, out, {.rows = options.rows, .quiet = options.quiet});
  orbisk::StopOnSignals();
#if defined(SIGXFSZ)
  // Past a file size limit, writing should fail with a message, not kill the program.
  std::signal(SIGXFSZ, SIG_IGN);
#endif
  const auto started = std::chrono::steady_clock::now();
  const auto outcome = orbisk::RunSearch(state, options.settings, sink);
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

  const bool failed = outcome.end == orbisk::RunEnd::Failed;
  if (failed) sink.PrintLine(outcome.message);
  // These ends are told by a status text, which is an error all the same.
  const bool refused =
      outcome.end == orbisk::RunEnd::NoSuchFile || outcome.end == orbisk::RunEnd::BadRange;
  if (refused && options.quiet) sink.PrintLine(sink.LastStatus());
  // The window's status text for a missing list leaves out the name a script was given.
  if (outcome.end == orbisk::RunEnd::NoSuchFile) sink.PrintLine(orbisk::NoSuchListText(outcome));
  const std::string variant_errors = orbisk::VariantErrors(outcome);
  if (!variant_errors.empty()) orbisk::WriteText(stderr, variant_errors);

  const int status = orbisk::ExitStatusOf(outcome, orbisk::StopSignal());
  if (options.json) {
    const orbisk::FinishedRun run{options, state, outcome, sink.LastStatus(), seconds.count()};
    out.WriteText(orbisk::JsonReport(run, status) + "\n");
  } else if (orbisk::RunKindOf(options.settings) == orbisk::RunKind::EveryVariant &&
             outcome.end == orbisk::RunEnd::Completed) {
    out.WriteText(orbisk::SummaryTable(outcome, options.settings));
  }
  return CloseOutput(out, status, failed,
                     options.quiet || outcome.files.empty() ? "" : orbisk::WrittenIntoText(state));
}
