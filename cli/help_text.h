// What orbisk-cli prints about itself: the usage lines, the help and the version.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace orbisk {

// The columns of a terminal that every line of the help fits, but for the line naming this copy's
// Result folder, which holds a path as it is.
inline constexpr std::size_t kHelpWidth = 80;

// One exit status and what it means, as the help and the man page list them.
struct ExitStatusRow {
  std::string_view status;
  std::string_view meaning;
};

inline constexpr ExitStatusRow kExitStatusRows[] = {
    {"0", "the run ended normally (an empty combination included)"},
    {"2", "usage error, or a range --generate cannot take"},
    {"3", "the list file does not exist, or is a folder"},
    {"4",
     "a test met a character that is not a digit where it needs one: nothing written (with "
     "--all, that variant's file only is not written)"},
    {"5",
     "any other file error (the message names the file), a failed write to standard output, or "
     "not enough memory"},
    {"128+n", "stopped by signal n: 130 for Ctrl+C; nothing written"},
};

// The usage lines, printed with every usage error.
std::string UsageText();

// The help of --help: usage, options, every category and variant with what it selects, where
// the results go (this copy's Result folder `result_dir` among it) and the exit statuses.
std::string HelpText(const std::filesystem::path& result_dir);

// What orbisk-cli says when it is started without arguments in a console window of its own (a
// double click): what it is, how it is used and where to read on, in Russian and English, ending
// with the request to press Enter.
std::string LoneConsoleText();

// "orbisk-cli VERSION" and a line end, the version being the CMake project's.
std::string VersionText();

}  // namespace orbisk
