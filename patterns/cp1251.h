// Windows-1251, the code page list files and typed masks are written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orbisk {

// Every byte has a character: 0x98, unassigned in the code page, stands for U+0098,
// so any byte string survives a round trip.
std::string Utf8FromCp1251(std::string_view bytes);

// Unicode code point of one Windows-1251 byte.
char32_t CodePointFromCp1251(unsigned char byte);

// Nothing when the text is not valid UTF-8 or holds a character the code page lacks.
std::optional<std::string> Cp1251FromUtf8(std::string_view utf8);

}  // namespace orbisk
