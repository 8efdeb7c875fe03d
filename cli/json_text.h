// JSON values of UTF-8 text and of file names, for the --json line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orbisk {

// A JSON string of `text`: quote and backslash escaped, control characters (U+0000 to U+001F,
// U+007F to U+009F) written as \uXXXX (or \n, \t and the like), the rest kept as it is; a byte
// that is no part of valid UTF-8 becomes U+FFFD. The result is valid UTF-8 and one line.
std::string JsonString(std::string_view text);

// A file name as a JSON string when its bytes are valid UTF-8 (always so on Windows), and
// otherwise, so that no byte is lost, as {"bytes":"BASE64"} of the name's bytes.
std::string JsonFileName(const std::filesystem::path& file);

}  // namespace orbisk
