// Mirrors: the byte comparison and the digit counts behind "Best only".
#include "patterns/mirrors.h"

#include <array>

#include "patterns/digit_value.h"

namespace orbisk {

// Tests whether a number reads the same from both ends, and builds two variations on that check.
// Empty and one-character texts count as mirrors.
bool IsMirror(std::string_view text) {
  const std::size_t length = text.size();
  for (std::size_t i = 0; i < length / 2; ++i) {
    if (text[i] != text[length - 1 - i]) return false;
  }
  return true;
}

bool HasDigitRepeatedAtLeast(std::string_view text, std::size_t n) {
  std::array<std::size_t, 10> counts{};
  // DigitValue throws ConversionError on a non-digit.
  for (char c : text) ++counts[static_cast<std::size_t>(DigitValue(c))];
  for (std::size_t count : counts) {
    if (count >= n) return true;
  }
  return false;
}

bool IsBestMirror(std::string_view text) {
  const std::size_t length = text.size();
  const std::size_t threshold = length == 9 ? 3 : 2;
  if (!IsMirror(text)) return false;
  // The middle character is left out: 121131121 passes because 1211 holds three ones.
  return HasDigitRepeatedAtLeast(text.substr(0, length / 2), threshold);
}

bool IsPseudoMirror(std::string_view text) {
  if (IsMirror(text)) return false;
  // Empty text has already returned as a mirror, so both cuts stay in range.
  return IsMirror(text.substr(1)) || IsMirror(text.substr(0, text.size() - 1));
}

}  // namespace orbisk
