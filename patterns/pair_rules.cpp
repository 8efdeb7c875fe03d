// Pair rules: the byte comparisons that decide whether two numbers of a list form a pair.
#include "patterns/pair_rules.h"

#include <cstddef>

namespace orbisk {

bool IsClassicPair(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  int differences = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    // The counter moves only on a mismatch, so the second one ends the scan.
    if (first[k] != second[k] && ++differences == 2) return false;
  }
  return true;
}

bool IsProPair(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  std::size_t differences = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    if (first[k] != second[k]) ++differences;
    // From the second difference on, both numbers must repeat their previous character. A match
    // after a difference fails here too, since equal characters cannot both repeat unequal ones.
    // 12355 and 12377 pass: the second difference comes at k = 4, with 5 after 5 and 7 after 7.
    // Two differences also imply k >= 1, so k - 1 stays in range.
    if (differences >= 2 && (first[k] != first[k - 1] || second[k] != second[k - 1])) return false;
  }
  return differences >= 2;
}

bool IsExpertPair(std::string_view first, std::string_view second) {
  if (first.size() != second.size()) return false;
  std::size_t differing[2] = {0, 0};
  int differences = 0;
  for (std::size_t k = 0; k < first.size(); ++k) {
    if (first[k] == second[k]) continue;
    // A third difference must leave before the store below, which has room for two positions.
    if (differences == 2) return false;
    differing[differences++] = k;
  }
  const std::size_t p = differing[0];
  const std::size_t q = differing[1];
  // The count is tested first because p and q are still 0 for empty numbers, where indexing would
  // be out of range.
  return differences == 2 && first[p] == second[q] && first[q] == second[p];
}

}  // namespace orbisk
