// Text made safe for a man page: roff's escape character, minus signs and control lines.
#pragma once

#include <string>
#include <string_view>

namespace orbisk {

// `text` as roff prints it literally: "\" as \e, "-" as \- (a minus, which a reader types), and
// a line that would start with "." or "'" guarded with \&.
std::string Roff(std::string_view text);

}  // namespace orbisk
