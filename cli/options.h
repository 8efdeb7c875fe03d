// The command line of orbisk-cli.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/run_settings.h"

namespace orbisk {

enum class CliAction { Run, Help, Version };

struct CliOptions {
  CliAction action = CliAction::Run;
  RunSettings settings;
  std::filesystem::path out_dir;  // empty: the Result folder beside the program
  bool rows = false;              // print the result rows on standard output
  bool no_files = false;          // write no result file (settings.write_files is false)
  bool quiet = false;             // no status lines or bar on standard error
  bool json = false;              // end standard output with the run's JSON object
};

// The options, or the reason the command line is not usable. Options are read from left to right:
// --help (-h) and --version end the reading there, values are checked once all are read, and of
// an option given twice the last value counts.
std::variant<CliOptions, std::string> ParseOptions(int argc, const char* const* argv);

}  // namespace orbisk
