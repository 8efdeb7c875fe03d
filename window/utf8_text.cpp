// UTF-8 to UTF-16, characters beyond the BMP as surrogate pairs.
#include "window/utf8_text.h"

namespace orbisk::window {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool Continues(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

void AppendUtf16FromUtf8(std::string_view utf8, std::u16string& text) {
  std::size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    std::size_t length = 1;
    char32_t code = lead;
    if (lead >= 0xF0 && lead < 0xF5) {
      length = 4;
      code = lead & 0x07;
    } else if (lead >= 0xE0 && lead < 0xF0) {
      length = 3;
      code = lead & 0x0F;
    } else if (lead >= 0xC2 && lead < 0xE0) {
      // C0 and C1 could only open overlong two-byte forms, so they fall through to length 0, and
      // the overlong test below needs just lengths 3 and 4.
      length = 2;
      code = lead & 0x1F;
    } else if (lead >= 0x80) {
      length = 0;
    }
    for (std::size_t k = 1; length > 0 && k < length; ++k) {
      // The bounds test comes first, so a sequence cut short by the end of the text is not read
      // past it.
      if (i + k >= utf8.size() || !Continues(static_cast<unsigned char>(utf8[i + k]))) {
        length = 0;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond U+10FFFF are not characters.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (length == 0 || overlong || (code >= 0xD800 && code < 0xE000) || code > 0x10FFFF) {
      text += kReplacement;
      // Steps over one byte only, so a good character after a broken sequence survives: E2 82 41
      // gives U+FFFD twice, then 'A'.
      ++i;
      continue;
    }
    // U+1F600 leaves 0xF600 here: its top ten bits, 0x3D, give D83D and its low ten, 0x200, give
    // DE00.
    if (code >= 0x10000) {
      code -= 0x10000;
      text += static_cast<char16_t>(0xD800 + (code >> 10));
      text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    } else {
      text += static_cast<char16_t>(code);
    }
    i += length;
  }
}

}  // namespace orbisk::window
