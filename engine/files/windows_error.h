// Windows' own error codes as std::error_code, with their texts in UTF-8.
#pragma once

#include <system_error>

namespace orbisk {

// The calling thread's GetLastError(). Errors that have a POSIX name (no such file, access
// denied, disk full, file exists) come as std::errc, so that messages read as on other systems;
// the others' message() is Windows' own text in UTF-8 (the narrow FormatMessageA behind
// std::system_category would give it in the ANSI code page).
std::error_code LastWindowsError();

}  // namespace orbisk
