// The running program's own file, through the wide call, so that a folder of any name works.
#pragma once

#include <filesystem>

namespace orbisk::win32 {

std::filesystem::path ProgramFile();

}  // namespace orbisk::win32
