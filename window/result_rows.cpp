// The result rows' store: the rows of a pair result, then one arena of bytes and the end of each
// row.
#include "result_rows.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace orbisk::window {

void ResultRows::Append(std::string_view bytes) {
  arena_.append(bytes);
  ends_.push_back(arena_.size());
}

void ResultRows::AppendPairRows(std::shared_ptr<const PairRows> pairs, std::size_t count) {
  pairs_ = std::move(pairs);
  pair_rows_ = count;
}

bool ResultRows::Publish() {
  const std::size_t total = std::min<std::size_t>(pair_rows_ + ends_.size(), INT_MAX);
  if (total == shown_) return false;
  shown_ = total;
  return true;
}

void ResultRows::Clear() {
  pairs_.reset();
  pair_rows_ = 0;
  std::string().swap(arena_);
  std::vector<std::size_t>().swap(ends_);
  shown_ = 0;
}

std::string_view ResultRows::Row(std::size_t row) const {
  return row < pair_rows_ ? pairs_->Row(row) : CopiedRow(row - pair_rows_);
}

std::string_view ResultRows::CopiedRow(std::size_t copied) const {
  const std::size_t begin = copied == 0 ? 0 : ends_[copied - 1];
  return std::string_view(arena_).substr(begin, ends_[copied] - begin);
}

}  // namespace orbisk::window
