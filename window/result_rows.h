// The rows of the result list: raw Windows-1251 bytes, decoded only when shown.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/found_rows.h"
#include "engine/pair_rows.h"
#include "engine/rated_rows.h"

namespace orbisk::window {

// Rows arrive from the run but are shown in batches: a window learns of the rows appended since
// the last batch only at Publish, so a million rows cost one update per batch. Rows are either
// copies of their bytes, kept back to back, or the rows of one pair, rating or single-number
// result, which the store keeps and reads them from: such a row costs no bytes here, and adding
// any number of them costs the same. A rating's row is its number part, as a found entry's is. The
// rows of a kept result come before any copied row.
class ResultRows {
 public:
  // Keeps a copy of the row's bytes, not yet shown.
  void Append(std::string_view bytes);
  // Appends the rows of `pairs` from where those appended before end up to `count`, not yet
  // shown; the store keeps `pairs` until Clear.
  void AppendPairRows(std::shared_ptr<const PairRows> pairs, std::size_t count);
  // The same for the rows of a rating result, and for those of a single-number search.
  void AppendRatedRows(std::shared_ptr<const RatedRows> rated, std::size_t count);
  void AppendFoundRows(std::shared_ptr<const FoundRows> found, std::size_t count);
  // Shows every row appended so far; false when there was none new. Both windows count rows in
  // int, so rows beyond that stay unseen.
  bool Publish();
  // Removes every row, shown or not, and gives the memory back, a kept result's included.
  void Clear();

  // Rows shown.
  std::size_t Shown() const { return shown_; }
  // Bytes of a shown row.
  std::string_view Row(std::size_t row) const;
  // Calls visit(bytes) for the shown rows [first, last], in order.
  template <class Visit>
  void ForEachRow(std::size_t first, std::size_t last, Visit&& visit) const {
    const std::size_t end = std::min(last + 1, shown_);
    if (first < kept_rows_ && pairs_) {
      pairs_->ForEach(first, std::min(end, kept_rows_), visit);
      first = kept_rows_;
    }
    for (; first < end && first < kept_rows_; ++first) visit(KeptNumber(first));
    for (; first < end; ++first) visit(CopiedRow(first - kept_rows_));
  }

 private:
  std::string_view CopiedRow(std::size_t copied) const;
  std::string_view KeptNumber(std::size_t row) const {
    return rated_ ? rated_->Number(row) : found_->Number(row);
  }

  std::shared_ptr<const PairRows> pairs_;
  std::shared_ptr<const RatedRows> rated_;
  std::shared_ptr<const FoundRows> found_;
  std::size_t kept_rows_ = 0;  // rows 0 to kept_rows_ - 1 are those of pairs_, rated_ or found_
  std::string arena_;
  std::vector<std::size_t> ends_;  // ends_[i]: offset in arena_ just past copied row i
  std::size_t shown_ = 0;
};

}  // namespace orbisk::window
