// The loaded list: `Numbers` and `Tails` of a run, held as views into one buffer.
#pragma once

#include <cstdint>
#include <string_view>

#include "big_buffer.h"
#include "line_offsets.h"
#include "list_line.h"

namespace orbisk {

// The accepted lines of a list file, in file order, without line ends. Entry i is the number part
// `Number(i)` followed by the tail `Tail(i)`. The lines are packed back to back in one buffer, so
// ten million lines cost the file's size plus four bytes a line.
class NumberList {
 public:
  std::size_t Count() const { return starts_.size(); }
  std::string_view Entry(std::size_t i) const {
    const std::uint64_t start = starts_[i];
    const std::uint64_t end = i + 1 < starts_.size() ? starts_[i + 1] : end_;
    return {text_.data() + start, static_cast<std::size_t>(end - start)};
  }
  std::string_view Number(std::size_t i) const { return SplitListLine(Entry(i)).number; }
  std::string_view Tail(std::size_t i) const { return SplitListLine(Entry(i)).tail; }

  // Empties the list and gives its memory back.
  void Clear() noexcept {
    text_.Release();
    starts_.Release();
    end_ = 0;
  }

 private:
  friend class ListLoader;

  BigBuffer text_;
  LineOffsets starts_;
  std::uint64_t end_ = 0;
};

}  // namespace orbisk
