// Windows-1251 to and from Unicode, with one table for the upper half of the code page.
#include "patterns/cp1251.h"

#include <array>

namespace orbisk {
namespace {

// Converts between single Windows-1251 bytes and UTF-8 text, passing through a Unicode code point
// in each direction. Bytes below 0x80 keep their value and bytes from 0xC0 map by a fixed offset
// to U+0410 to U+044F, so the table covers just 0x80 to 0xBF, indexed by byte minus 0x80. Both
// directions read this one table, and its entries must stay distinct for a byte to survive the
// round trip.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
};

// Three bytes are the longest form written, enough because the table and the offset yield nothing
// above U+FFFF. U+0410 becomes 0xD0 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Decodes one UTF-8 sequence at the front of `in`, advancing it; nothing when it is malformed.
std::optional<char32_t> TakeCodePoint(std::string_view& in) {
  // Needs a non-empty view; the loop in Cp1251FromUtf8 ensures it.
  const auto lead = static_cast<unsigned char>(in[0]);
  int extra = lead < 0x80                   ? 0
              : lead >= 0xC2 && lead < 0xE0 ? 1
              : lead >= 0xE0 && lead < 0xF0 ? 2
              : lead >= 0xF0 && lead < 0xF5 ? 3
                                            : -1;
  if (extra < 0 || in.size() <= static_cast<size_t>(extra)) return std::nullopt;
  // The shift leaves the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
  // following bytes.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(in[static_cast<std::size_t>(k)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Refuses overlong forms, surrogates and values past U+10FFFF: 0xE0 0x80 0x80 decodes to 0,
  // below the 0x800 that three bytes require.
  if (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return std::nullopt;
  in.remove_prefix(static_cast<std::size_t>(extra) + 1);
  return cp;
}

std::optional<char> Cp1251FromCodePoint(char32_t cp) {
  if (cp < 0x80) return static_cast<char>(cp);
  if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
  for (size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == cp) return static_cast<char>(0x80 + i);
  }
  return std::nullopt;
}

}  // namespace

char32_t CodePointFromCp1251(unsigned char byte) {
  if (byte < 0x80) return byte;
  if (byte >= 0xC0) return 0x0410 + (byte - 0xC0);
  return kUpperHalf[byte - 0x80];
}

std::string Utf8FromCp1251(std::string_view bytes) {
  std::string out;
  // An estimate: a character such as U+20AC takes three bytes, and the string then grows.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) AppendUtf8(out, CodePointFromCp1251(static_cast<unsigned char>(c)));
  return out;
}

std::optional<std::string> Cp1251FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const auto cp = TakeCodePoint(utf8);
    // One bad sequence or unmappable character discards the whole result.
    if (!cp) return std::nullopt;
    const auto byte = Cp1251FromCodePoint(*cp);
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

}  // namespace orbisk
