// Windows' own error codes as std::error_code, with their texts in UTF-8.
#pragma once

#include <system_error>

namespace orbisk {

// The calling thread's GetLastError(). Its message() is the system's text in UTF-8: the narrow
// FormatMessageA behind std::system_category would give it in the ANSI code page.
std::error_code LastWindowsError();

}  // namespace orbisk
