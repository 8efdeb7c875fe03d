// The result rows' store: the rows of a pair or rating result, then one arena of bytes and the
// end of each row.
#include "window/result_rows.h"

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
  kept_rows_ = count;
}

void ResultRows::AppendRatedRows(std::shared_ptr<const RatedRows> rated, std::size_t count) {
  rated_ = std::move(rated);
  kept_rows_ = count;
}

void ResultRows::AppendFoundRows(std::shared_ptr<const FoundRows> found, std::size_t count) {
  found_ = std::move(found);
  kept_rows_ = count;
}

bool ResultRows::Publish() {
  const std::size_t total = std::min<std::size_t>(kept_rows_ + ends_.size(), INT_MAX);
  if (total == shown_) return false;
  shown_ = total;
  return true;
}

void ResultRows::Clear() {
  pairs_.reset();
  rated_.reset();
  found_.reset();
  kept_rows_ = 0;
  std::string().swap(arena_);
  std::vector<std::size_t>().swap(ends_);
  shown_ = 0;
}

std::string_view ResultRows::Row(std::size_t row) const {
  if (row >= kept_rows_) return CopiedRow(row - kept_rows_);
  return pairs_ ? pairs_->Row(row) : KeptNumber(row);
}

std::string_view ResultRows::CopiedRow(std::size_t copied) const {
  const std::size_t begin = copied == 0 ? 0 : ends_[copied - 1];
  return std::string_view(arena_).substr(begin, ends_[copied] - begin);
}

}  // namespace orbisk::window
