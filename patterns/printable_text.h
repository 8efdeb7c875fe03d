// Text that is safe to show in a message: control characters written as escapes.
#pragma once

#include <string>
#include <string_view>

namespace orbisk {

// `text` (UTF-8 or any bytes) with each control character written as an escape, so that a NUL
// cannot cut a message short and a line end or a terminal command in a file name cannot break it:
// \0, \t, \n and \r, other bytes below 0x20 and 0x7F as \xNN, and the UTF-8 of U+0080 to U+009F as
// \uNNNN. Everything else, a backslash included, stays as it is.
std::string PrintableText(std::string_view text);

}  // namespace orbisk
