// Naming categories and variants: decimal indexes, short names and captions in any case.
#include "cli/variant_names.h"

#include <charconv>

namespace orbisk {

std::string FoldCase(std::string_view text) {
  std::string folded(text);
  for (std::size_t i = 0; i < folded.size(); ++i) {
    const auto byte = static_cast<unsigned char>(folded[i]);
    if (byte >= 'A' && byte <= 'Z') {
      folded[i] = static_cast<char>(byte - 'A' + 'a');
      continue;
    }
    if (byte != 0xD0 || i + 1 >= folded.size()) continue;
    // А to П (D0 90 to D0 9F) become а to п (D0 B0 to D0 BF), Р to Я (D0 A0 to D0 AF) become р to
    // я (D1 80 to D1 8F), and Ё (D0 81) becomes ё (D1 91).
    const auto next = static_cast<unsigned char>(folded[i + 1]);
    if (next >= 0x90 && next <= 0x9F) {
      folded[i + 1] = static_cast<char>(next + 0x20);
    } else if (next >= 0xA0 && next <= 0xAF) {
      folded[i] = static_cast<char>(0xD1);
      folded[i + 1] = static_cast<char>(next - 0x20);
    } else if (next == 0x81) {
      folded[i] = static_cast<char>(0xD1);
      folded[i + 1] = static_cast<char>(0x91);
    }
    ++i;
  }
  return folded;
}

std::optional<Category> FindCategory(std::string_view name) {
  const std::string folded = FoldCase(name);
  for (const CategoryRow& row : kCategoryTable) {
    if (row.name == folded) return row.category;
  }
  return std::nullopt;
}

std::optional<int> FindVariant(const CategoryRow& category, std::string_view text) {
  // Typed text takes the place of the drop-down, whose index is then 0.
  const std::size_t offered = category.takes_typed_text ? 1 : category.variants.size();
  int index = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error == std::errc() && end == text.data() + text.size()) {
    if (index < 0 || static_cast<std::size_t>(index) >= offered) return std::nullopt;
    return index;
  }
  const std::string folded = FoldCase(text);
  for (std::size_t v = 0; v < category.variants.size(); ++v) {
    const VariantRow& row = category.variants[v];
    if (folded == row.name || folded == FoldCase(row.caption)) return static_cast<int>(v);
  }
  return std::nullopt;
}

}  // namespace orbisk
