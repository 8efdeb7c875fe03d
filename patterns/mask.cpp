// Mask: compiling typed text and testing a number against it.
#include "patterns/mask.h"

#include <optional>

namespace orbisk {
namespace {

char LowerAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// All positions of one letter hold the same byte, which differs from the byte of the letter group
// checked before (if any). On success that byte becomes the one the next group is compared with.
bool GroupHolds(const std::vector<std::size_t>& positions, std::string_view number,
                std::optional<char>& previous) {
  if (positions.empty()) return true;
  const char letter = number[positions.front() - 1];
  if (previous == letter) return false;
  previous = letter;
  for (std::size_t position : positions) {
    if (number[position - 1] != letter) return false;
  }
  return true;
}

}  // namespace

CompiledMask CompileMask(std::string_view mask_text) {
  CompiledMask mask;
  for (char typed : mask_text) {
    const char c = LowerAscii(typed);
    if (c == ' ' || c == '-') continue;
    mask.MaskPattern += c >= '0' && c <= '9' ? c : '*';
    const std::size_t position = mask.MaskPattern.size();
    switch (c) {
      case 'x':
      case '\xF5':  // х
        mask.XPositions.push_back(position);
        break;
      case 'y':
      case '\xF3':  // у
        mask.YPositions.push_back(position);
        break;
      case 'z':
      case '\xE7':  // з
        mask.ZPositions.push_back(position);
        break;
      default:
        break;
    }
  }
  mask.MaskLength = mask.MaskPattern.size();
  return mask;
}

bool MatchesMask(const CompiledMask& mask, std::string_view number) {
  if (number.size() != mask.MaskLength) return false;
  std::optional<char> previous;
  if (!GroupHolds(mask.XPositions, number, previous) ||
      !GroupHolds(mask.YPositions, number, previous) ||
      !GroupHolds(mask.ZPositions, number, previous)) {
    return false;
  }
  for (std::size_t i = 0; i < mask.MaskLength; ++i) {
    if (mask.MaskPattern[i] != '*' && number[i] != mask.MaskPattern[i]) return false;
  }
  return true;
}

}  // namespace orbisk
