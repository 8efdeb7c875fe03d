// The man page of orbisk-cli, its options, categories, variants and exit statuses read from the
// tables the program itself reads.
#pragma once

#include <string>
#include <string_view>

namespace orbisk {

// The page in roff with tbl tables (its first line asks for tbl), for `version` released on
// `date` (YYYY-MM-DD).
std::string CliManPage(std::string_view version, std::string_view date);

}  // namespace orbisk
