// The rows of the result list: raw Windows-1251 bytes back to back, decoded only when shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace orbisk::window {

// Rows arrive one by one from the run but are shown in batches: a window learns of the rows
// appended since the last batch only at Publish, so a million rows cost one update per batch.
class ResultRows {
 public:
  // Keeps a copy of the row's bytes, not yet shown.
  void Append(std::string_view bytes);
  // Shows every row appended so far; false when there was none new. Both windows count rows in
  // int, so rows beyond that stay unseen.
  bool Publish();
  // Removes every row, shown or not, and gives the memory back.
  void Clear();

  // Rows shown.
  std::size_t Shown() const { return shown_; }
  // Bytes of a shown row.
  std::string_view Row(std::size_t row) const;

 private:
  std::string arena_;
  std::vector<std::size_t> ends_;  // ends_[i]: offset in arena_ just past row i
  std::size_t shown_ = 0;
};

}  // namespace orbisk::window
