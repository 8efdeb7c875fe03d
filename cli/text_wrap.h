// Text broken into lines of a given width, for the help and the man page.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// Characters as a terminal shows them: UTF-8 continuation bytes take no column.
std::size_t Columns(std::string_view text);

// `text` padded with spaces to `columns` columns.
std::string PadTo(std::string_view text, std::size_t columns);

// The words of `text` (split at spaces) in lines of at most `width` columns; a word longer than
// that stands alone on its line, whole.
std::vector<std::string> WrapWords(std::string_view text, std::size_t width);

// `first` followed by `text` wrapped to `width` columns, every line after the first indented to
// where the text began: a hanging paragraph, each line ending in LF.
std::string Hanging(std::string_view first, std::string_view text, std::size_t width);

}  // namespace orbisk
