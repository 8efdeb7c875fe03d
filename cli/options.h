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

inline constexpr const char* kUsage =
    "usage: orbisk-cli --category pairs|mirrors|ladders|variety|repeats|mask|combination\n"
    "                  [--variant N] [--mask TEXT] [--combination TEXT] [--speed normal|fast]\n"
    "                  [--out DIR] [--rows] LIST_FILE\n"
    "       orbisk-cli --generate START END --category NAME [--variant N] [--mask TEXT]\n"
    "                  [--combination TEXT] [--speed normal|fast] [--out DIR] [--rows]\n";

// The options, or the reason the command line is not usable.
std::variant<CliOptions, std::string> ParseOptions(int argc, const char* const* argv);

}  // namespace orbisk
