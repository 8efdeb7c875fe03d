// The rows a pair result shows, read from the list and the pairs themselves.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/matches.h"
#include "engine/number_list.h"

namespace orbisk {

// Pair k shows as rows 3k (its first number), 3k + 1 (its second) and 3k + 2 (empty). The rows
// hold no bytes of their own: tens of millions of pairs cost what the search left, the list and
// four bytes a pair, and rows cost nothing until they are read.
class PairRows {
 public:
  // Takes the loaded list and its pair result over, leaving both empty.
  PairRows(NumberList& list, Matches& pairs);

  std::size_t Count() const { return count_; }
  // The bytes of a row below Count(); an empty row may have a null data().
  std::string_view Row(std::size_t row) const;
  // Calls visit(bytes) for rows [from, to) in order, to no further than Count(): one look-up, then
  // a walk along the pairs.
  template <class Visit>
  void ForEach(std::size_t from, std::size_t to, Visit&& visit) const {
    if (to > count_) to = count_;
    if (from >= to) return;
    std::size_t row = from;
    pairs_.ForEachPair(from / 3, [&](std::uint32_t first, std::uint32_t second) {
      do {
        switch (row % 3) {
          case 0:
            visit(list_.Number(first));
            break;
          case 1:
            visit(list_.Number(second));
            break;
          default:
            visit(std::string_view());
            break;
        }
        ++row;
      } while (row < to && row % 3 != 0);
      return row < to;
    });
  }

 private:
  NumberList list_;
  Matches pairs_;
  std::size_t count_;
};

}  // namespace orbisk
