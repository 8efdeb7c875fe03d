// Mirrors: numbers that read the same from both ends.
#pragma once

#include <cstddef>
#include <string_view>

namespace orbisk {

// The text reads the same backwards; texts of 0 or 1 characters are mirrors. Never throws.
bool IsMirror(std::string_view text);

// A mirror whose first half (the middle character of an odd length excluded) holds one digit at
// least twice, or three times when the text has exactly 9 characters. Throws ConversionError at
// the first non-digit of the first half of a mirror.
bool IsBestMirror(std::string_view text);

// No mirror, but one once its first or its last character is dropped. Never throws.
bool IsPseudoMirror(std::string_view text);

// Some digit occurs at least n times. Every character is converted, so a non-digit anywhere
// throws ConversionError even when a digit has already reached n.
bool HasDigitRepeatedAtLeast(std::string_view text, std::size_t n);

}  // namespace orbisk
