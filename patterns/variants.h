// The seven categories in window order, the items of their drop-downs and the test each item picks.
#pragma once

#include <span>
#include <string_view>

#include "number_test.h"

namespace orbisk {

enum class Category { Pairs, Mirrors, Ladders, Variety, Repeats, Mask, Combination };

inline constexpr Category kCategories[] = {Category::Pairs,   Category::Mirrors, Category::Ladders,
                                           Category::Variety, Category::Repeats, Category::Mask,
                                           Category::Combination};

// Captions (UTF-8) of the category's drop-down items, by item index. Mask and combination take
// typed text instead and have none.
std::span<const std::string_view> VariantCaptions(Category category);

// The single-number test an item selects; nullptr for an index outside the table, which tests no
// entry. Pairs, mask and combination are not tests of one number alone and always give nullptr.
NumberTest VariantTest(Category category, int index);

}  // namespace orbisk
