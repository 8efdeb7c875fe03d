// File names typed on the command line, which orbisk-cli holds as UTF-8 on every system.
#pragma once

#include <filesystem>
#include <string_view>

namespace orbisk {

// The path that UTF-8 `text` names. A plain char string would be read in the ANSI code page on
// Windows, where Cyrillic letters of another code page become question marks.
inline std::filesystem::path Utf8Path(std::string_view text) {
  return std::filesystem::path(
      std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

}  // namespace orbisk
