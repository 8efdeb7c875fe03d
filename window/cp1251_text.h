// Windows-1251 bytes to and from the windows' text: the one place where list bytes are decoded.
#pragma once

#include <string>
#include <string_view>

namespace orbisk::window {

// Decodes raw Windows-1251 bytes for display or the clipboard; every byte has a character, so
// nothing is lost.
std::u16string Utf16FromCp1251(std::string_view bytes);

// Appends the decoded bytes to `text`.
void AppendUtf16FromCp1251(std::string_view bytes, std::u16string& text);

// Encodes typed UTF-8 text to Windows-1251. A character the code page lacks becomes '?', as it
// does in a single-byte edit field, so a mask or combination keeps its length and the position
// of each letter.
std::string Cp1251FromTyped(std::string_view utf8);

}  // namespace orbisk::window
