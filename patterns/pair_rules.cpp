#include "pair_rules.h"

#include <cstddef>

namespace orbisk {

bool IsClassicPair(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  int differences = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    if (first[k] != second[k] && ++differences == 2) return false;
  }
  return true;
}

bool IsProPair(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  std::size_t differences = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    if (first[k] != second[k]) ++differences;
    if (differences >= 2 && (first[k] != first[k - 1] || second[k] != second[k - 1])) return false;
  }
  return differences >= 2;
}

}  // namespace orbisk
