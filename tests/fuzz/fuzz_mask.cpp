// Fuzzes mask compiling: any typed text compiles to a pattern whose letter positions lie within it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "patterns/mask.h"

namespace {

void CheckPositions(const std::vector<std::size_t>& positions, const orbisk::CompiledMask& mask) {
  std::size_t previous = 0;
  for (std::size_t position : positions) {
    if (position <= previous || position > mask.MaskLength) std::abort();
    if (mask.MaskPattern[position - 1] != '*') std::abort();
    previous = position;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t split = text.find('\n');
  const auto mask = orbisk::CompileMask(text.substr(0, split));
  if (mask.MaskLength != mask.MaskPattern.size()) std::abort();
  for (char c : mask.MaskPattern) {
    if (c != '*' && (c < '0' || c > '9')) std::abort();
  }
  CheckPositions(mask.XPositions, mask);
  CheckPositions(mask.YPositions, mask);
  CheckPositions(mask.ZPositions, mask);
  // The pattern itself, wildcards standing for themselves, matches unless a letter group fails.
  if (mask.XPositions.empty() && mask.YPositions.empty() && mask.ZPositions.empty() &&
      !orbisk::MatchesMask(mask, mask.MaskPattern)) {
    std::abort();
  }
  if (split != std::string_view::npos) orbisk::MatchesMask(mask, text.substr(split + 1));
  return 0;
}
