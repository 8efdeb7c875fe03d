// Where the running program's own file is: the default Result folder lies beside it.
#pragma once

#include <filesystem>

namespace orbisk {

// Full path of the program's file; `argv0` serves only where the system cannot tell.
std::filesystem::path ProgramFile(const char* argv0);

}  // namespace orbisk
