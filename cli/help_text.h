// What orbisk-cli prints about itself: the usage lines, the help and the version.
#pragma once

#include <filesystem>
#include <string>

namespace orbisk {

// The usage lines, printed with every usage error.
std::string UsageText();

// The help of --help: usage, options, every category and variant with what it selects, where
// the results go (this copy's Result folder `result_dir` among it) and the exit statuses.
std::string HelpText(const std::filesystem::path& result_dir);

// "orbisk-cli VERSION" and a line end, the version being the CMake project's.
std::string VersionText();

}  // namespace orbisk
