// The rows a pair result shows: taking the result over and reading one row.
#include "engine/pair_rows.h"

#include <utility>

namespace orbisk {

PairRows::PairRows(NumberList& list, Matches& pairs)
    : list_(std::move(list)), pairs_(std::move(pairs)), count_(pairs_.Size()) {
  list.Clear();
  pairs.Clear();
}

std::string_view PairRows::Row(std::size_t row) const {
  std::string_view bytes;
  ForEach(row, row + 1, [&](std::string_view text) { bytes = text; });
  return bytes;
}

}  // namespace orbisk
