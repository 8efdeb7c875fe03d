// The rows a rating result shows: the kept entries best first, each rated again when it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/matches.h"
#include "engine/number_list.h"
#include "patterns/rating.h"

namespace orbisk {

// Row k is the list entry the rating put k-th. A row holds no text of its own: its class, score
// and reasons are worked out again from its number when it is read, which costs a fraction of a
// microsecond, so a result of tens of millions of rows costs the list and four bytes a row.
class RatedRows {
 public:
  // Takes the loaded list and its rating result over, leaving both empty.
  RatedRows(NumberList& list, Matches& rated);

  std::size_t Count() const { return rated_.Size(); }
  // The number part of row k, raw bytes.
  std::string_view Number(std::size_t row) const { return list_.Number(rated_.RankedEntry(row)); }
  Rating Rate(std::size_t row) const { return RateNumber(Number(row)); }
  // Row k as the command line prints it: NUMBER, CLASS, SCORE and WHY separated by tabs, the number
  // as its raw bytes and the rest in UTF-8.
  std::string Text(std::size_t row) const;

 private:
  NumberList list_;
  Matches rated_;
};

}  // namespace orbisk
