// UTF-8 texts of the rules (captions, a rating's class and reasons) as the windows' UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace orbisk::window {

// Appends the decoded text to `text`; a byte that opens no valid sequence becomes U+FFFD.
void AppendUtf16FromUtf8(std::string_view utf8, std::u16string& text);

}  // namespace orbisk::window
