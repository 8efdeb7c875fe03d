// Drop-down items of each category and the test behind each.
#include "variants.h"

#include <array>

#include "digit_variety.h"
#include "ladders.h"
#include "mirrors.h"
#include "repeats.h"

namespace orbisk {
namespace {

// Both lookups turn a category and an item index into an entry of a constant table:
// VariantCaptions gives the drop-down texts, VariantTest the test behind one of them. Only
// position ties the two together, so a caption added or moved here needs the same change in the
// category's test table.
constexpr std::array<std::string_view, 3> kPairItems = {"Classic", "Pro", "Expert"};
constexpr std::array<std::string_view, 3> kMirrorItems = {"Classic", "Best only", "Псевдо"};
constexpr std::array<std::string_view, 6> kLadderItems = {"abc",    "abcd",   "abcde",
                                                          "abcdef", "aabbcc", "full abc"};
constexpr std::array<std::string_view, 7> kVarietyItems = {
    "XY", "XYZ", "XYZ [Best]", "XYZA", "XYZA [Best]", "XYZAB", "XYZABC"};
constexpr std::array<std::string_view, 6> kRepeatItems = {"xx",    "xxx",    "xxxx",
                                                          "xxxxx", "xxxxxx", "xxyyzz"};

// N comes from the table itself, so the bound follows its length: with three tests, 0 to 2 pick
// one, while -1 and 3 give nullptr.
template <std::size_t N>
NumberTest Pick(const std::array<NumberTest, N>& table, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= N) return nullptr;
  return table[index];
}

}  // namespace

std::span<const std::string_view> VariantCaptions(Category category) {
  switch (category) {
    case Category::Pairs:
      // The span views a namespace-level array, so it stays valid for the whole run.
      return kPairItems;
    case Category::Mirrors:
      return kMirrorItems;
    case Category::Ladders:
      return kLadderItems;
    case Category::Variety:
      return kVarietyItems;
    case Category::Repeats:
      return kRepeatItems;
    case Category::Mask:
    case Category::Combination:
      break;
  }
  return {};
}

NumberTest VariantTest(Category category, int index) {
  switch (category) {
    case Category::Mirrors:
      return Pick(MirrorVariants, index);
    case Category::Ladders:
      return Pick(LadderVariants, index);
    case Category::Variety:
      return Pick(VarietyVariants, index);
    case Category::Repeats:
      return Pick(RepeatVariants, index);
    // Pairs has captions above but no test, so nullptr for it does not mean a wrong index.
    case Category::Pairs:
    case Category::Mask:
    case Category::Combination:
      break;
  }
  return nullptr;
}

}  // namespace orbisk
