// The command line of orbisk-cli.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "run_settings.h"

namespace orbisk {

struct CliOptions {
  RunSettings settings;
  std::filesystem::path out_dir;  // empty: the Result folder beside the program
  bool rows = false;              // print the result rows on standard output
};

// The usage lines, the category names read from the category table.
std::string UsageText();

// The options, or the reason the command line is not usable.
std::variant<CliOptions, std::string> ParseOptions(int argc, const char* const* argv);

}  // namespace orbisk
