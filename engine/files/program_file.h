// Where the running program's own file is: its default Result folder lies beside it.
#pragma once

#include <filesystem>

namespace orbisk {

// The full path of the running program's file, as the system tells it; empty where it cannot.
std::filesystem::path ProgramFile();

}  // namespace orbisk
