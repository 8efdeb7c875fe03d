// Windows-1251 for display and typed input, over the code page table of patterns/.
#include "window/cp1251_text.h"

#include <algorithm>
#include <array>

#include "patterns/cp1251.h"

namespace orbisk::window {
namespace {

// Built once: decoding a million rows must not go through a conversion per character.
const std::array<char16_t, 256>& DecodeTable() {
  static const std::array<char16_t, 256> table = [] {
    std::array<char16_t, 256> t{};
    for (std::size_t byte = 0; byte < t.size(); ++byte) {
      t[byte] = static_cast<char16_t>(CodePointFromCp1251(static_cast<unsigned char>(byte)));
    }
    return t;
  }();
  return table;
}

// Length of the UTF-8 sequence that `lead` opens.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void AppendUtf16FromCp1251(std::string_view bytes, std::u16string& text) {
  const auto& table = DecodeTable();
  const std::size_t start = text.size();
  text.resize(start + bytes.size());
  char16_t* out = text.data() + start;
  for (const char c : bytes) *out++ = table[static_cast<unsigned char>(c)];
}

std::u16string Utf16FromCp1251(std::string_view bytes) {
  std::u16string text;
  AppendUtf16FromCp1251(bytes, text);
  return text;
}

std::string Cp1251FromTyped(std::string_view utf8) {
  std::string bytes;
  bytes.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t length =
        std::min(SequenceLength(static_cast<unsigned char>(utf8.front())), utf8.size());
    const auto encoded = Cp1251FromUtf8(utf8.substr(0, length));
    bytes += encoded ? *encoded : std::string("?");
    utf8.remove_prefix(length);
  }
  return bytes;
}

}  // namespace orbisk::window
