// The order the result list shows a rating's rows in: as the run gave them, or sorted by a column.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "window/result_columns.h"
#include "window/result_rows.h"

namespace orbisk::window {

// What a rating's rows are sorted by, one entry a row of the store, worked out once a result: the
// score in tenths and the rank of the row's reasons among the distinct reason texts.
struct RatingKeys {
  std::vector<std::uint16_t> scores;
  std::vector<std::uint32_t> why_ranks;
  std::uint32_t why_texts = 0;  // distinct reason texts; ranks are below it
};

// Rates the first `count` rows of `rows`, on as many threads as the system gives.
RatingKeys RateRows(const ResultRows& rows, std::size_t count);

// A key a row of the first `count` rows of `rows` that orders the numbers of digits only of up
// to nine digits by (length, value); the others all have kOtherNumber. Worked out on as many
// threads as the system gives.
inline constexpr std::uint32_t kOtherNumber = 0xFFFFFFFF;
std::vector<std::uint32_t> NumberKeys(const ResultRows& rows, std::size_t count);

// The rows by their number, from their NumberKeys: numbers of digits only first, shorter before
// longer and then by value, then the others by their bytes; `descending` turns the whole order
// around. Rows that are equal stay in the order the run gave them, either way.
std::vector<std::uint32_t> OrderByNumber(const ResultRows& rows,
                                         const std::vector<std::uint32_t>& keys, bool descending);

// The first `count` rows by a small key, key_of(row) below `keys_below`, in one counting pass;
// rows with equal keys stay in the order the run gave them, either way.
template <class KeyOf>
std::vector<std::uint32_t> OrderByKey(std::size_t count, std::size_t keys_below, bool descending,
                                      const KeyOf& key_of) {
  std::vector<std::size_t> starts(keys_below, 0);  // first the rows of each key, then where they go
  for (std::size_t row = 0; row < count; ++row) ++starts[key_of(row)];
  std::size_t at = 0;
  for (std::size_t k = 0; k < keys_below; ++k) {
    std::size_t& start = starts[descending ? keys_below - 1 - k : k];
    const std::size_t rows = start;
    start = at;
    at += rows;
  }
  std::vector<std::uint32_t> order(count);
  for (std::size_t row = 0; row < count; ++row) {
    order[starts[key_of(row)]++] = static_cast<std::uint32_t>(row);
  }
  return order;
}

// Turns `order` around, except that rows the order holds equal (equal(a, b) of two rows next to
// each other) stay in the order they had, the run's.
template <class Equal>
void TurnAround(std::vector<std::uint32_t>& order, const Equal& equal) {
  std::reverse(order.begin(), order.end());
  for (std::size_t first = 0; first < order.size();) {
    std::size_t end = first + 1;
    while (end < order.size() && equal(order[first], order[end])) ++end;
    std::reverse(order.begin() + static_cast<std::ptrdiff_t>(first),
                 order.begin() + static_cast<std::ptrdiff_t>(end));
    first = end;
  }
}

// The order of the rows shown: a click on a heading sorts by that column, first in the column's own
// direction (the number and the reasons from the least, the class and the score from the best),
// and a second click on the same heading the other way. Keys the order needs are worked out at the
// first click that needs them and kept until Reset, so that only the first click on "Номер" and
// the first on one of the others cost more than one pass over the rows.
class ResultOrder {
 public:
  // The rows as the run gave them; the keys go.
  void Reset();
  // Sorts the first `count` rows of `rows` by rating column `column`.
  void SortBy(std::size_t column, const ResultRows& rows, std::size_t count);

  // The row of the store shown at `position`.
  std::size_t RowAt(std::size_t position) const {
    return order_.empty() ? position : order_[position];
  }
  bool Sorted() const { return !order_.empty(); }
  std::optional<ColumnOrder> Order() const { return sorted_by_; }

 private:
  std::vector<std::uint32_t> order_;  // empty: the run's order
  std::optional<ColumnOrder> sorted_by_;
  std::optional<RatingKeys> keys_;
  std::optional<std::vector<std::uint32_t>> number_keys_;
};

}  // namespace orbisk::window
