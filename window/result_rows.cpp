// The result rows' store: one arena of bytes and the end of each row.
#include "result_rows.h"

#include <algorithm>
#include <climits>

namespace orbisk::window {

void ResultRows::Append(std::string_view bytes) {
  arena_.append(bytes);
  ends_.push_back(arena_.size());
}

bool ResultRows::Publish() {
  const std::size_t total = std::min<std::size_t>(ends_.size(), INT_MAX);
  if (total == shown_) return false;
  shown_ = total;
  return true;
}

void ResultRows::Clear() {
  std::string().swap(arena_);
  std::vector<std::size_t>().swap(ends_);
  shown_ = 0;
}

std::string_view ResultRows::Row(std::size_t row) const {
  const std::size_t begin = row == 0 ? 0 : ends_[row - 1];
  return std::string_view(arena_).substr(begin, ends_[row] - begin);
}

}  // namespace orbisk::window
