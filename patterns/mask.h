// Mask: a typed pattern of digits, wildcards and the letters x, y and z.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk {

// A mask compiled once per search, so that testing a number costs a length check, one byte per
// letter position and one pass over the pattern. Positions are 1-based, ascending, and count only
// the characters kept in MaskPattern; a letter may stand any number of times in a mask of any
// length. MatchesMask relies on CompileMask having kept every position within MaskPattern.
struct CompiledMask {
  std::string MaskPattern;  // a digit of the mask stands for itself, anything else is "*"
  std::size_t MaskLength = 0;
  std::vector<std::size_t> XPositions;
  std::vector<std::size_t> YPositions;
  std::vector<std::size_t> ZPositions;
};

// Compiles typed Windows-1251 text: " " and "-" are dropped; x, y, z and the Cyrillic х, у, з
// (0xF5, 0xF3, 0xE7) are letters, the Latin capitals too, since only A to Z are lowercased; every
// other byte, the Cyrillic capitals among them, is a plain wildcard.
CompiledMask CompileMask(std::string_view mask_text);

// The number has the mask's length and its digits at the same places; all x positions hold one
// byte, all y positions one byte that differs from the x byte, and all z positions one byte that
// differs from the group before it (y, or x when there is no y). Never throws.
bool MatchesMask(const CompiledMask& mask, std::string_view number);

}  // namespace orbisk
