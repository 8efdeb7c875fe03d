// Escaping for JSON: control characters as \u escapes, invalid UTF-8 replaced or kept as base64.
#include "cli/json_text.h"

namespace orbisk {
namespace {

// Turns text and file names into JSON values that are valid whatever bytes come in. One scanner
// measures the UTF-8 sequence at a position, and both the escaper and the validity test move on by
// the length it returns, so the two agree on what is valid. A file name takes the test first: if
// it passes it goes through the escaper, otherwise its raw bytes are written as base64, because
// the escaper's replacement character would lose them.
constexpr char kHex[] = "0123456789abcdef";

// The length of the valid UTF-8 sequence that starts at text[i], or 0 where none does.
std::size_t SequenceAt(std::string_view text, std::size_t i) {
  // Past the end this reads 0, which is no continuation byte, so a sequence cut short by the end
  // of the text counts as invalid without a length check of its own.
  const auto byte = [&](std::size_t k) {
    return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
  };
  const unsigned lead = byte(0);
  const auto continuation = [&](std::size_t k) { return (byte(k) & 0xC0) == 0x80; };
  if (lead < 0x80) return 1;
  // C0 and C1 are left out as leads: they could only spell code points below 0x80 in an overlong
  // form.
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    // No overlong forms (E0 80 to E0 9F) and no surrogates (ED A0 to ED BF).
    const unsigned second = byte(1);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F)) return 0;
    return continuation(1) && continuation(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned second = byte(1);
    // F0 with a second byte below 90 is overlong; F4 with one above 8F lies past U+10FFFF, the
    // last code point.
    if ((lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) return 0;
    return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
  }
  return 0;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

void AppendUnicodeEscape(std::string& out, unsigned code) {
  out += "\\u00";
  out += kHex[code >> 4];
  out += kHex[code & 0xF];
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t left = bytes.size() - i;
    // Three bytes fill 24 bits, read out as four 6-bit digits; '=' stands for digits with no byte
    // behind them. The single byte 0x41 makes 0x410000, digits 16 and 16, so "QQ==".
    std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
    if (left > 1)
      group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
    if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[group >> 18 & 63];
    out += kDigits[group >> 12 & 63];
    out += left > 1 ? kDigits[group >> 6 & 63] : '=';
    out += left > 2 ? kDigits[group & 63] : '=';
  }
  return out;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = SequenceAt(text, i);
    const auto byte = static_cast<unsigned char>(text[i]);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // Only one byte is passed over, so a valid character right after a broken one is still kept.
      ++i;
      continue;
    }
    // U+0080 to U+009F are C2 80 to C2 9F in UTF-8, so the second byte is itself the code point to
    // escape.
    if (length == 2 && byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
      AppendUnicodeEscape(out, static_cast<unsigned char>(text[i + 1]));
    } else if (byte == '"' || byte == '\\') {
      out += '\\';
      out += static_cast<char>(byte);
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7F) {
      AppendUnicodeEscape(out, byte);
    } else {
      out.append(text.substr(i, length));
    }
    i += length;
  }
  return out + "\"";
}

std::string JsonFileName(const std::filesystem::path& file) {
  const auto name = file.u8string();
  const std::string_view bytes(reinterpret_cast<const char*>(name.data()), name.size());
  if (IsUtf8(bytes)) return JsonString(bytes);
  return "{\"bytes\":\"" + Base64(bytes) + "\"}";
}

}  // namespace orbisk
