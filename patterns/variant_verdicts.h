// Every single-number variant of the category table, and all their verdicts on a number at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>

#include "patterns/category_table.h"

namespace orbisk {

// A drop-down item whose rule is a test of one number.
struct SingleNumberVariant {
  Category category;
  int index;  // in the category's drop-down
  const VariantRow* row;
};

namespace variant_verdicts_detail {

constexpr std::size_t CountSingleNumberVariants() {
  std::size_t count = 0;
  for (const CategoryRow& category : kCategoryTable) {
    for (const VariantRow& row : category.variants)
      count += std::holds_alternative<NumberTest>(row.rule);
  }
  return count;
}

}  // namespace variant_verdicts_detail

// Every drop-down item that tests one number, in table order.
inline constexpr auto kSingleNumberVariants = [] {
  std::array<SingleNumberVariant, variant_verdicts_detail::CountSingleNumberVariants()> all{};
  std::size_t k = 0;
  for (const CategoryRow& category : kCategoryTable) {
    for (std::size_t v = 0; v < category.variants.size(); ++v) {
      if (!std::holds_alternative<NumberTest>(category.variants[v].rule)) continue;
      all[k++] = {category.category, static_cast<int>(v), &category.variants[v]};
    }
  }
  return all;
}();

// Bit k stands for kSingleNumberVariants[k].
using VariantBits = std::uint32_t;
static_assert(kSingleNumberVariants.size() <= 32, "VariantBits holds one bit per variant");

// Sets `verdicts` to the verdict of every single-number variant on `number`, found in one pass,
// when the number is made of two or more digits and nothing else; bit k is then exactly what
// kSingleNumberVariants[k]'s test gives. False for any other number, which only the rows' own
// tests can judge: they alone know where a non-digit raises ConversionError.
bool JudgeDigits(std::string_view number, VariantBits& verdicts);

}  // namespace orbisk
